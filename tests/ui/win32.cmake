# The window tests on Windows, under Wine.
add_executable(ui_tests ${window_tests} Win32UserInput.cpp ${PROJECT_SOURCE_DIR}/tests/win32/WindowReading.cpp)
target_link_libraries(ui_tests PRIVATE life_ui life_backend GTest::gtest)
# The program's own stack (8 MiB), which runs nested 200 deep need.
target_link_options(ui_tests PRIVATE -Wl,--stack,8388608)
# Under Wine, on the session's Xvfb. Each test takes about two seconds more than on Qt: Wine waits
# that long for a window manager to take the closed window back, and Xvfb has none.
set_target_properties(ui_tests PROPERTIES CROSSCOMPILING_EMULATOR "${LIFE_WINE_WINDOWED_EMULATOR}")
gtest_discover_tests(ui_tests PROPERTIES FIXTURES_REQUIRED wine_session TIMEOUT 120 LABELS ui
                     DISCOVERY_TIMEOUT 60)
