# cmake -DSOURCE_DIR=... -DOUTPUT=.../build_info.cpp -DRELEASE=x.y.z -P WriteBuildInfo.cmake
# Writes the release, the revision checked out in SOURCE_DIR and the date into OUTPUT, when OUTPUT
# is missing, names another revision or is older than a source: the date is that of the build
# that made the program out of these sources.
set(hash "0000000000000000000000000000000000000000")
find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse HEAD
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE found
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(status EQUAL 0 AND found MATCHES "^[0-9a-f]+$")
    set(hash "${found}")
  endif()
endif()

set(stale TRUE)
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} written)
  string(FIND "${written}" "\"${hash}\"" at)
  if(NOT at EQUAL -1)
    set(stale FALSE)
    file(GLOB_RECURSE sources ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/src/* ${SOURCE_DIR}/cmake/*)
    foreach(source ${sources})
      if(${source} IS_NEWER_THAN ${OUTPUT})
        set(stale TRUE)
        break()
      endif()
    endforeach()
  endif()
endif()

if(stale)
  execute_process(COMMAND date "+%a %b %-d %H:%M:%S %Y %z" OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(WRITE ${OUTPUT}
    "#include \"app/version/build_info.h\"\n"
    "\n"
    "namespace corvane::app {\n"
    "const char* const kReleaseNumber = \"${RELEASE}\";\n"
    "const char* const kSourceRevision = \"${hash}\";\n"
    "const char* const kBuildDate = \"${date}\";\n"
    "}  // namespace corvane::app\n")
endif()
