# life_backend_suite(TARGET HEADER SOURCE...): the backend suite (tests/backend) as the program
# TARGET, with a backend's driver and main in SOURCE..., and the backend's main header HEADER built
# in, whose checklist the suite holds the driver to.
function(life_backend_suite target header)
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
    ${suite}/Checklist.cpp
    ${suite}/ChecklistTest.cpp
    ${suite}/InputCases.cpp
    ${suite}/FocusStopCases.cpp
    ${suite}/ScreenReaderCases.cpp
    ${suite}/TrackBarCases.cpp
    ${suite}/TimeCases.cpp
    ${suite}/PictureCases.cpp
    ${suite}/PatternCases.cpp
    ${suite}/CommandCases.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/TestForm.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/EventCases.cpp
  )
  target_link_libraries(${target} PRIVATE life_platform life_backend GTest::gtest)
endfunction()
