# A DESTDIR install of this build checked file by file, by the validators and
# by running the installed programs; with the game also the Debian package.
if(Python3_Interpreter_FOUND AND TARGET zemra-puzzle)
  set(_zemra_install_args ${CMAKE_BINARY_DIR})
  if(ZEMRA_BUILD_PLATFORM)
    list(APPEND _zemra_install_args --deb)
  endif()
  add_test(NAME zemra_install_and_package
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-install ${_zemra_install_args})
  set_tests_properties(zemra_install_and_package PROPERTIES LABELS tools TIMEOUT 300)
endif()

# The committed icon is the one scripts/make-icon draws.
if(Python3_Interpreter_FOUND)
  add_test(NAME zemra_icon_matches_script
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/make-icon --check)
  set_tests_properties(zemra_icon_matches_script PROPERTIES LABELS tools)
endif()

# The man pages name every command and option the programs' usage names.
if(Python3_Interpreter_FOUND AND TARGET zemra-puzzle)
  set(_zemra_man_args ${CMAKE_SOURCE_DIR}/packaging $<TARGET_FILE:zemra-puzzle>)
  if(TARGET zemra)
    list(APPEND _zemra_man_args $<TARGET_FILE:zemra>)
  endif()
  add_test(NAME zemra_man_pages_cover_the_usage
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/man_pages_test.py ${_zemra_man_args})
  set_tests_properties(zemra_man_pages_cover_the_usage PROPERTIES LABELS tools)
endif()

# The game without a display says so in one line instead of running unseen.
if(Python3_Interpreter_FOUND AND TARGET zemra)
  add_test(NAME zemra_without_a_display
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/game_display_test.py $<TARGET_FILE:zemra>)
  set_tests_properties(zemra_without_a_display PROPERTIES LABELS tools)
endif()
