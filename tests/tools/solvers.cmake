# The solve and count commands: their command line, and their results on
# many 4x4 to 6x6 puzzles against an independent count of the solutions
# (split into parts to keep each check short under sanitizers).
if(Python3_Interpreter_FOUND AND TARGET zemra-puzzle)
  add_test(NAME zemra_puzzle_solve_count_command_line
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/solver_cli_test.py $<TARGET_FILE:zemra-puzzle>)
  set_tests_properties(zemra_puzzle_solve_count_command_line PROPERTIES LABELS tools TIMEOUT 60)
  foreach(_range "4;1;60" "4;61;120" "5;1;15" "5;16;30" "6;1;12" "6;13;24")
    list(GET _range 0 _size)
    list(GET _range 1 _from)
    list(GET _range 2 _to)
    add_test(NAME zemra_puzzle_solvers_match_independent_count_${_size}_${_from}_${_to}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_solvers.py
              $<TARGET_FILE:zemra-puzzle> ${_size} ${_from} ${_to})
    set_tests_properties(zemra_puzzle_solvers_match_independent_count_${_size}_${_from}_${_to}
      PROPERTIES LABELS tools TIMEOUT 120)
  endforeach()
endif()
