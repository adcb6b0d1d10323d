# One function per kind of test target, so that every suite is declared the same way.

# orbalo_add_qt_test(name SOURCES ... LIBRARIES ...)
# A Qt Test suite: its executable <name>_tests links Qt Test and the given libraries, and CTest runs it as
# <name> on the offscreen platform, so that no display is needed.
function(orbalo_add_qt_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "" "SOURCES;LIBRARIES")
  string(REPLACE "." "_" target ${name})
  string(TOLOWER ${target} target)
  add_executable(${target}_tests ${test_SOURCES})
  target_link_libraries(${target}_tests PRIVATE ${test_LIBRARIES} Qt6::Test orbalo::warnings)
  add_test(NAME ${name} COMMAND ${target}_tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# orbalo_add_gtest(name SOURCES ... LIBRARIES ...)
# A GoogleTest suite: every case becomes a CTest test <name>.<Suite>.<Case>, each instance of a table named
# after its case (the values themselves would only lengthen the names).
function(orbalo_add_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 test "" "" "SOURCES;LIBRARIES")
  add_executable(${name}_tests ${test_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${test_LIBRARIES} GTest::gtest_main orbalo::warnings)
  gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60)
endfunction()
