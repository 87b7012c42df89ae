# zemra-puzzle print: the sheets read back (page counts, captions, clues, one
# outline per cage in an SVG, rendered margins) and its argument errors.
if(TARGET zemra-puzzle AND TARGET zemra_print AND Python3_Interpreter_FOUND)
  add_test(NAME zemra_puzzle_print_command
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/print_cli_test.py $<TARGET_FILE:zemra-puzzle>)
  set_tests_properties(zemra_puzzle_print_command PROPERTIES LABELS tools TIMEOUT 120)
endif()
