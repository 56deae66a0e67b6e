# kzo_discover_tests(target PROPERTIES ... [DISCOVERY_TIMEOUT n] [DISCOVERY_MODE m]): as
# gtest_discover_tests, one ctest test per GoogleTest case. Cross-compiled, every start
# of a program under the emulator costs seconds, so each test program is one ctest test
# that runs all its cases, with the same properties.
function(kzo_discover_tests target)
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${target} ${ARGN})
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 kzo "" "DISCOVERY_TIMEOUT;DISCOVERY_MODE" "PROPERTIES")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES TIMEOUT 1200 ${kzo_PROPERTIES})
endfunction()
