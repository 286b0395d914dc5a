# The backends of platform/backends.txt: LIFE_BACKENDS, their names, and for each NAME
# LIFE_BACKEND_TESTS_NAME, the folders of tests/ its build runs besides core, platform and control
# (the end-to-end targets marked "+" are the end-to-end suite's to run).
file(STRINGS ${PROJECT_SOURCE_DIR}/platform/backends.txt rows REGEX "^[a-z0-9]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/backends.txt)
set(LIFE_BACKENDS)
foreach(row IN LISTS rows)
  string(REGEX MATCHALL "[^ \t]+" fields "${row}")
  list(POP_FRONT fields name)
  list(APPEND LIFE_BACKENDS ${name})
  list(FILTER fields EXCLUDE REGEX "^\\+")
  set(LIFE_BACKEND_TESTS_${name} ${fields})
endforeach()
