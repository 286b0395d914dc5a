# The window tests on Qt, offscreen. The accessibility tests read Qt's accessibility interface.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(ui_tests ${window_tests} QtUserInput.cpp AccessibilityTest.cpp)
target_link_libraries(ui_tests PRIVATE life_ui life_backend Qt6::Test GTest::gtest)
# Each window test takes about a second, several under the sanitizers; two minutes fail a hang.
gtest_discover_tests(ui_tests
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120 LABELS ui
  DISCOVERY_TIMEOUT 60)
