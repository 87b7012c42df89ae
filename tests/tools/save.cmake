# zemra-puzzle save dump / restore against a real preference store (needs the
# platform layer's SQLite store in the tool).
if(TARGET zemra-puzzle AND ZEMRA_BUILD_PLATFORM AND Python3_Interpreter_FOUND)
  add_test(NAME zemra_puzzle_save_command
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/save_cli_test.py $<TARGET_FILE:zemra-puzzle>)
  set_tests_properties(zemra_puzzle_save_command PROPERTIES LABELS tools TIMEOUT 120
    ENVIRONMENT "ZEMRA_SANITIZED=${ZEMRA_SANITIZE}")
endif()

# The data folder's lock between the game, save restore and save dump; the
# restores beside the dumps are slowed by a preloaded library that delays
# every sync.
if(TARGET zemra-puzzle AND TARGET zemra AND Python3_Interpreter_FOUND)
  add_library(zemra_slow_sync_fixture MODULE ${CMAKE_CURRENT_SOURCE_DIR}/slow_sync_fixture.cpp)
  set_target_properties(zemra_slow_sync_fixture PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
  target_link_libraries(zemra_slow_sync_fixture PRIVATE ${CMAKE_DL_LIBS})
  add_test(NAME zemra_puzzle_save_folder_lock
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/save_lock_test.py $<TARGET_FILE:zemra-puzzle>
            $<TARGET_FILE:zemra> $<TARGET_FILE:zemra_slow_sync_fixture>)
  set_tests_properties(zemra_puzzle_save_folder_lock PROPERTIES LABELS tools TIMEOUT 300
    ENVIRONMENT "ZEMRA_SANITIZED=${ZEMRA_SANITIZE};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
