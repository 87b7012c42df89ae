# zemra-puzzle save dump / restore against a real preference store (needs the
# platform layer's SQLite store in the tool).
if(TARGET zemra-puzzle AND ZEMRA_BUILD_PLATFORM AND Python3_Interpreter_FOUND)
  add_test(NAME zemra_puzzle_save_command
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/save_cli_test.py $<TARGET_FILE:zemra-puzzle>)
  set_tests_properties(zemra_puzzle_save_command PROPERTIES LABELS tools TIMEOUT 120
    ENVIRONMENT "ZEMRA_SANITIZED=${ZEMRA_SANITIZE}")
endif()
