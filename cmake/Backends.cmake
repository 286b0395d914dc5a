# The backends of platform/backends.txt: LIFE_BACKENDS, their names, and for each NAME
# LIFE_BACKEND_TESTS_NAME, the folders of tests/ its build runs besides core, platform and control
# and LIFE_BACKEND_ALSO_NAME, the other end-to-end targets its build runs (marked "+").
file(STRINGS ${PROJECT_SOURCE_DIR}/platform/backends.txt rows REGEX "^[a-z0-9]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/backends.txt)
set(LIFE_BACKENDS)
foreach(row IN LISTS rows)
  string(REGEX MATCHALL "[^ \t]+" fields "${row}")
  list(POP_FRONT fields name)
  list(APPEND LIFE_BACKENDS ${name})
  set(also ${fields})
  list(FILTER also INCLUDE REGEX "^\\+")
  list(TRANSFORM also REPLACE "^\\+" "")
  set(LIFE_BACKEND_ALSO_${name} ${also})
  list(FILTER fields EXCLUDE REGEX "^\\+")
  set(LIFE_BACKEND_TESTS_${name} ${fields})
endforeach()
