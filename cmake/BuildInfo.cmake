# The version text carries the build's revision and date; both are fixed at configure time.
find_package(Git QUIET)
set(CORVANE_GIT_HASH "0000000000000000000000000000000000000000")
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE _hash
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0 AND _hash MATCHES "^[0-9a-f]+$")
    set(CORVANE_GIT_HASH "${_hash}")
  endif()
endif()
execute_process(COMMAND date "+%a %b %-d %H:%M:%S %Y %z"
  OUTPUT_VARIABLE CORVANE_BUILD_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${CMAKE_SOURCE_DIR}/cmake/build_info.cpp.in ${CMAKE_BINARY_DIR}/generated/build_info.cpp @ONLY)
