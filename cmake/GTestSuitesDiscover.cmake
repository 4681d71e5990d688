# Run by CTest (see GTestSuites.cmake): lists a GoogleTest executable's suites when it is newer than
# the last list and adds one case per suite, named <target>.<suite>.
if(NOT EXISTS "${QUILL_SUITES_EXE}")
  # Not built: one case that fails and says so, rather than silently fewer tests.
  add_test("${QUILL_SUITES_TARGET}.NOT_BUILT" "${QUILL_SUITES_EXE}")
  return()
endif()

if(NOT EXISTS "${QUILL_SUITES_LIST}" OR "${QUILL_SUITES_EXE}" IS_NEWER_THAN "${QUILL_SUITES_LIST}")
  execute_process(
    COMMAND "${QUILL_SUITES_EXE}" --gtest_list_tests
    WORKING_DIRECTORY "${QUILL_SUITES_WORKDIR}"
    TIMEOUT ${QUILL_SUITES_TIMEOUT}
    OUTPUT_VARIABLE listed
    ERROR_VARIABLE listed_errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    file(REMOVE "${QUILL_SUITES_LIST}")
    add_test("${QUILL_SUITES_TARGET}.LIST_FAILED" "${QUILL_SUITES_EXE}" --gtest_list_tests)
    set_tests_properties("${QUILL_SUITES_TARGET}.LIST_FAILED" PROPERTIES WORKING_DIRECTORY "${QUILL_SUITES_WORKDIR}")
    return()
  endif()
  set(content "")
  # Comments (type and value parameters) may hold anything; brackets and semicolons would bend the list.
  string(REGEX REPLACE "#[^\n]*" "" listed "${listed}")
  foreach(bend "[" "]" ";")
    string(REPLACE "${bend}" "" listed "${listed}")
  endforeach()
  string(REPLACE "\n" ";" lines "${listed}")
  foreach(line IN LISTS lines)
    # A suite line: "Suite." or "Prefix/Suite/0.  # TypeParam = int"; a test line is indented.
    if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      set(name "${QUILL_SUITES_TARGET}.${suite}")
      string(APPEND content
        "add_test([==[${name}]==] [==[${QUILL_SUITES_EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${QUILL_SUITES_WORKDIR}]==])\n")
    endif()
  endforeach()
  file(WRITE "${QUILL_SUITES_LIST}" "${content}")
endif()
include("${QUILL_SUITES_LIST}")
