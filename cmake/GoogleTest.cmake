# GoogleTest, built from the sources that Debian's googletest package ships, with the compiler and
# flags of this build: the same for the desktop, the sanitizers, mingw-w64 and Emscripten.
set(LIFE_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# The browser build has no threads.
if(EMSCRIPTEN)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
endif()
# Its headers are included as system headers and its own sources built without warnings: they are
# not this project's to fix.
add_subdirectory(${LIFE_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
