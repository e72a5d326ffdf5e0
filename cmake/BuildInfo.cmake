# The version text carries the revision and date of the build. A step of every build writes them
# (cmake/WriteBuildInfo.cmake): the file changes only when the revision did or a source is newer
# than it, so a build with nothing to do relinks nothing.
set(CORVANE_BUILD_INFO ${CMAKE_BINARY_DIR}/generated/build_info.cpp)
add_custom_target(corvane_build_info
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${CORVANE_BUILD_INFO}
          -DRELEASE=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WriteBuildInfo.cmake
  BYPRODUCTS ${CORVANE_BUILD_INFO}
  VERBATIM)
