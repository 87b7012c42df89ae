# zemra-puzzle print: the sheets read back (page counts, captions, clues, one
# outline per cage in an SVG, rendered margins) and its argument errors.
if(TARGET zemra-puzzle AND TARGET zemra_print AND Python3_Interpreter_FOUND)
  add_test(NAME zemra_puzzle_print_command
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/print_cli_test.py $<TARGET_FILE:zemra-puzzle>)
  set_tests_properties(zemra_puzzle_print_command PROPERTIES LABELS tools TIMEOUT 120)
endif()

# The sheet printer module: loaded by print only, from the installed place
# before the build tree; missing or refused modules give one line and status 1.
if(TARGET zemra-puzzle AND TARGET zemra_print_module AND Python3_Interpreter_FOUND)
  foreach(_fixture stale incomplete)
    add_library(zemra_print_fixture_${_fixture} MODULE ${CMAKE_CURRENT_SOURCE_DIR}/print_module_fixture.cpp)
    target_include_directories(zemra_print_fixture_${_fixture} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    set_target_properties(zemra_print_fixture_${_fixture} PROPERTIES PREFIX ""
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/print-fixtures
      CXX_VISIBILITY_PRESET hidden)
  endforeach()
  target_compile_definitions(zemra_print_fixture_stale PRIVATE ZEMRA_FIXTURE_VERSION=0)
  target_compile_definitions(zemra_print_fixture_incomplete PRIVATE
    ZEMRA_FIXTURE_VERSION=ZemraPrint::InterfaceVersion ZEMRA_FIXTURE_NO_WRITE=1)
  get_property(_zemra_print_from_bin GLOBAL PROPERTY ZEMRA_PRINT_MODULE_FROM_BIN)
  add_test(NAME zemra_puzzle_print_module
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/print_module_test.py
            $<TARGET_FILE:zemra-puzzle> $<TARGET_FILE:zemra_print_module> ${_zemra_print_from_bin}
            $<TARGET_FILE:zemra_print_fixture_stale> $<TARGET_FILE:zemra_print_fixture_incomplete>)
  set_tests_properties(zemra_puzzle_print_module PROPERTIES LABELS tools TIMEOUT 120)
endif()

# The module's checks of the documents it is handed, PuzzleSheet's sinks and
# the loader's places (GoogleTest).
if(TARGET zemra_print AND TARGET GTest::gtest)
  add_executable(zemra_print_tests ${CMAKE_CURRENT_SOURCE_DIR}/print_module_document_test.cpp)
  target_link_libraries(zemra_print_tests PRIVATE zemra_print GTest::gtest GTest::gtest_main)
  target_include_directories(zemra_print_tests PRIVATE ${CMAKE_SOURCE_DIR}/src)
  gtest_discover_tests(zemra_print_tests DISCOVERY_TIMEOUT 60 PROPERTIES LABELS tools)
endif()
