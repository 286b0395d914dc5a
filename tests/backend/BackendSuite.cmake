# life_backend_suite(TARGET HEADER BACKEND SOURCE...): the backend suite (tests/backend) as the
# program TARGET on the library BACKEND, with the backend's driver and main in SOURCE..., and the
# backend's main header HEADER built in, whose checklist the suite holds the driver to.
function(life_backend_suite target header backend)
  set(suite ${PROJECT_SOURCE_DIR}/tests/backend)
  set(header_text ${CMAKE_CURRENT_BINARY_DIR}/${target}_header.cpp)
  file(READ ${header} text)
  file(CONFIGURE OUTPUT ${header_text} CONTENT
       "extern const char* const BackendHeaderText;\nconst char* const BackendHeaderText = R\"header(@text@)header\";\n"
       @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  add_executable(${target}
    ${ARGN}
    ${header_text}
    ${suite}/Duty.cpp
    ${suite}/DutyRecord.cpp
    ${suite}/Checklist.cpp
    ${suite}/ChecklistTest.cpp
    ${suite}/InputCases.cpp
    ${suite}/FocusStopCases.cpp
    ${suite}/ScreenReaderCases.cpp
    ${suite}/TrackBarCases.cpp
    ${suite}/TimeCases.cpp
    ${suite}/NestingCases.cpp
    ${suite}/PictureCases.cpp
    ${suite}/PatternCases.cpp
    ${suite}/CommandCases.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/TestForm.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/EventCases.cpp
  )
  target_link_libraries(${target} PRIVATE life_platform ${backend} GTest::gtest)
endfunction()

# life_backend_suite_record(TARGET HEADER FIXTURE): the record of which duties the suite's cases
# drove (tests/backend/DutyRecord.h), in the folder TARGET.record of the current binary folder:
# emptied by a setup test of FIXTURE and held to the checklist of HEADER by its cleanup test
# (TARGET.duties_driven), once every case requiring FIXTURE has run. The cases find the folder in
# LIFE_SUITE_RECORD, relative to their working folder, the current binary folder.
function(life_backend_suite_record target header fixture)
  find_program(LIFE_SUITE_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}.record)
  add_test(NAME ${target}.record_emptied
           COMMAND ${LIFE_SUITE_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/backend/check-duties.py --empty ${folder})
  add_test(NAME ${target}.duties_driven
           COMMAND ${LIFE_SUITE_PYTHON} -B ${PROJECT_SOURCE_DIR}/tests/backend/check-duties.py ${header} ${folder})
  set_tests_properties(${target}.record_emptied PROPERTIES FIXTURES_SETUP ${fixture} LABELS backend TIMEOUT 30)
  set_tests_properties(${target}.duties_driven PROPERTIES FIXTURES_CLEANUP ${fixture} LABELS backend TIMEOUT 30
                       SKIP_RETURN_CODE 77)
endfunction()
