# The repository's scripts, run with stand-ins for the programs they call.
if(Python3_Interpreter_FOUND)
  add_test(NAME scripts_play_builds_only_the_game
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/play_script_test.py ${CMAKE_SOURCE_DIR})
  set_tests_properties(scripts_play_builds_only_the_game PROPERTIES LABELS tools TIMEOUT 60)
endif()
