# One CTest entry per GoogleTest suite instead of one per test.
#
# A window test spends most of its time starting a process: loading Qt, its
# platform plugin and the fonts. The tests of one suite are written together
# and leave nothing behind that the next one trips on (tests/app/main.cpp
# clears the state the windows keep between tests), so they share one process:
# `ctest -R Suite` runs the suite, and a failure is named by the GoogleTest
# output that --output-on-failure shows.
#
# quzerin_add_test_suites(TARGET [ENVIRONMENT VAR=VALUE...])
# After every build of TARGET its suites are listed (TARGET --gtest_list_tests)
# into a file that CTest reads; as gtest_discover_tests does, but by suite.
#
# The same file, run as a script (cmake -P), does that listing.

if(CMAKE_SCRIPT_MODE_FILE)
  execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
    RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${status}):\n${errors}")
  endif()
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    # A suite's line stands at the left margin and ends in a full stop, with
    # a typed suite's "# TypeParam = ..." after it; its tests are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      string(APPEND script
        "add_test([==[${suite}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${LABEL}]==]")
      if(ENVIRONMENT)
        string(APPEND script " ENVIRONMENT [==[${ENVIRONMENT}]==]")
      endif()
      string(APPEND script ")\n")
    endif()
  endforeach()
  file(WRITE "${OUTPUT}" "${script}")
  return()
endif()

set(QUZERIN_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(quzerin_add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ENVIRONMENT")
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D "EXECUTABLE=$<TARGET_FILE:${target}>" -D "OUTPUT=${listed}"
            -D "LABEL=${target}" -D "ENVIRONMENT=${ARG_ENVIRONMENT}" -P "${QUZERIN_TEST_SUITES_SCRIPT}"
    BYPRODUCTS "${listed}"
    VERBATIM)
  file(WRITE "${include_file}"
    "if(EXISTS [==[${listed}]==])\n"
    "  include([==[${listed}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
