# quill_gtest_suites(<target> [WORKING_DIRECTORY <dir>] [DISCOVERY_TIMEOUT <seconds>])
# One CTest case per test suite of a GoogleTest executable: each suite runs in one process, so a
# sanitizer build starts a few hundred processes instead of one per test. The suites are listed when
# CTest runs (the executable must exist by then) and listed again whenever it is rebuilt. A failing
# case's output names every failed test, as GoogleTest prints them.
set(QUILL_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GTestSuitesDiscover.cmake)

function(quill_gtest_suites target)
  cmake_parse_arguments(Q "" "WORKING_DIRECTORY;DISCOVERY_TIMEOUT" "" ${ARGN})
  if(NOT Q_WORKING_DIRECTORY)
    set(Q_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT Q_DISCOVERY_TIMEOUT)
    set(Q_DISCOVERY_TIMEOUT 60)
  endif()
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT
"set(QUILL_SUITES_TARGET [==[${target}]==])
set(QUILL_SUITES_EXE [==[$<TARGET_FILE:${target}>]==])
set(QUILL_SUITES_LIST [==[${base}.cmake]==])
set(QUILL_SUITES_WORKDIR [==[${Q_WORKING_DIRECTORY}]==])
set(QUILL_SUITES_TIMEOUT ${Q_DISCOVERY_TIMEOUT})
include([==[${QUILL_GTEST_SUITES_SCRIPT}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
endfunction()
