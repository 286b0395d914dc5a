# The program's title is written in one place, ui/ProgramTitle.h; the launcher entry, the page and
# the Windows resources read it from there.
set(title_header ${PROJECT_SOURCE_DIR}/ui/ProgramTitle.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${title_header})
file(STRINGS ${title_header} title_line REGEX "ProgramTitle *= *\"[^\"]+\"")
if(NOT title_line MATCHES "ProgramTitle *= *\"([^\"]+)\"")
  message(FATAL_ERROR "No ProgramTitle string found in ${title_header}")
endif()
set(PROGRAM_TITLE "${CMAKE_MATCH_1}")
