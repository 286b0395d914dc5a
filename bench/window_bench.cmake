# The window's benchmarks run the real main window; set QT_QPA_PLATFORM (offscreen, or xcb under Xvfb).
if(NOT LIFE_CORE_ONLY)
  add_executable(life_window_bench ${CMAKE_CURRENT_SOURCE_DIR}/window/WindowBench.cpp)
  target_link_libraries(life_window_bench PRIVATE life_ui life_backend Qt6::Test benchmark::benchmark)
  target_compile_options(life_window_bench PRIVATE -O2)
endif()
