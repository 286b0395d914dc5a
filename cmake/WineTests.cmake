# Tests of a Windows build run under Wine on this machine: every test program through
# tools/wine-run.sh, in prefixes inside the build directory. Console programs run without a
# display; programs with windows show them on a private Xvfb that the wine_session fixture starts.
set(LIFE_WINE_DIR ${CMAKE_BINARY_DIR}/wine)
set(LIFE_WINE_SESSION_DIR ${CMAKE_BINARY_DIR}/wine-session)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tools/wine-run.sh ${LIFE_WINE_DIR})
# The emulator for programs that open windows.
set(LIFE_WINE_WINDOWED_EMULATOR ${PROJECT_SOURCE_DIR}/tools/wine-run.sh ${LIFE_WINE_SESSION_DIR})
# Tests are listed when CTest runs, under Wine, not while building.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
# Every test of this build is a Windows test.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY LABELS win32)
# Making a prefix takes Wine about ten seconds, longer than listing a program's tests may; the
# build makes both.
add_custom_command(OUTPUT ${LIFE_WINE_DIR}/prefix-made ${LIFE_WINE_SESSION_DIR}/prefix-made
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd.exe /c exit
  COMMAND ${LIFE_WINE_WINDOWED_EMULATOR} cmd.exe /c exit
  COMMENT "Making the Wine prefixes for the tests")
add_custom_target(wine_prefixes ALL DEPENDS ${LIFE_WINE_DIR}/prefix-made ${LIFE_WINE_SESSION_DIR}/prefix-made)
