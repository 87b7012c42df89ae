# zemra-puzzle grade: the output line, seed ranges under the progress bar,
# and the argument errors.
if(Python3_Interpreter_FOUND AND TARGET zemra-puzzle)
  add_test(NAME zemra_puzzle_grade_command
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/grade_cli_test.py $<TARGET_FILE:zemra-puzzle>)
  set_tests_properties(zemra_puzzle_grade_command PROPERTIES LABELS tools TIMEOUT 60)
endif()
