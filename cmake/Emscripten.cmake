# The browser build: Debian's Emscripten compiles the same sources to WebAssembly.

# Event handlers' errors are caught and shown, so exceptions are enabled when compiling and
# linking. The core's SSE2 code is translated to WebAssembly SIMD, which every current browser runs.
add_compile_options(-fexceptions -msimd128 -msse2)
# Debug information, from which the page's program gets a source map of its WebAssembly to the
# sources (life_web_site); a link without -g leaves it out of the tests.
add_compile_options(-g)
add_link_options(-fexceptions)

# Emscripten's JavaScript tools need Debian's Node modules (acorn and friends), which Node finds
# only through NODE_PATH when it is not Debian's own Node.
set(LIFE_NODE_MODULES /usr/share/nodejs CACHE PATH "Folder of Debian's Node modules")
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${LIFE_NODE_MODULES})

# Tests run under Node. Emscripten's loader would try Node's built-in fetch for the .wasm, which
# cannot read files, so that fetch is turned off.
find_program(LIFE_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${LIFE_NODE} --no-experimental-fetch)
