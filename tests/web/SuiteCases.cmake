# Read by CTest as it lists the tests (TEST_INCLUDE_FILES): one entry for each case of the suite
# compiled for the browser, reporting what that case did in the fixture's one run in the page.
# The cases are listed from the page itself whenever the suite was built again since.
if(NOT EXISTS "${LIST}" OR "${PROGRAM}" IS_NEWER_THAN "${LIST}")
  execute_process(COMMAND "${PYTHON}" -B "${RUNNER}" "${SITE}" --list "${LIST}" RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    add_test(web.backend_suite_not_listed "${PYTHON}" -c "print('the suite did not list its cases'); exit(1)")
    return()
  endif()
endif()
file(STRINGS "${LIST}" cases)
foreach(case IN LISTS cases)
  add_test("web.${case}" "${PYTHON}" -B "${RUNNER}" --report "${RESULTS}" "${case}")
  set_tests_properties("web.${case}" PROPERTIES FIXTURES_REQUIRED web_suite_run LABELS "backend;web" TIMEOUT 30
                       SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()
