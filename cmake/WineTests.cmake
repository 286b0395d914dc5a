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
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY LABELS windows)
