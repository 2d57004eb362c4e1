# Script mode: lists the suites of TEST_EXECUTABLE and writes CTEST_FILE with one test per suite,
# each with the test properties written in PROPERTIES_FILE.
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed: ${result}\n${listing}")
endif()
file(READ "${PROPERTIES_FILE}" properties)
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite line starts in the first column and ends with a dot, perhaps followed by "# TypeParam".
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
    if(NOT properties STREQUAL "")
      string(APPEND script "set_tests_properties([==[${suite}]==] PROPERTIES${properties})\n")
    endif()
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
