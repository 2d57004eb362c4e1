# hexpop_add_test_suites(TARGET [PROPERTIES ...]): one ctest test per GoogleTest suite of TARGET
# instead of one per test. Under the sanitizers a test process costs far more to start than most
# tests take to run, so running a whole suite in one process saves most of the run.
function(hexpop_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "PROPERTIES" ${ARGN})
  set(ctest_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suite_properties.txt")
  set(properties "")
  foreach(item IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${item}]==]")
  endforeach()
  file(WRITE "${properties_file}" "${properties}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND}
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${target}>"
      -D "CTEST_FILE=${ctest_file}"
      -D "PROPERTIES_FILE=${properties_file}"
      -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WriteGTestSuites.cmake"
    BYPRODUCTS "${ctest_file}"
    VERBATIM)
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${ctest_file}")
endfunction()
