# The core's benchmarks form a program of their own, which needs no window system.
set(LIFE_CORE_BENCH_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/core/BenchSettings.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/CensusBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/GenerationBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/PatternBench.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/core/SoupWorlds.cpp
)

add_executable(life_core_bench ${LIFE_CORE_BENCH_SOURCES})
target_link_libraries(life_core_bench PRIVATE life_core life_reference benchmark::benchmark_main)
target_compile_options(life_core_bench PRIVATE -O2)
