# The catalogue command and the shipped seed resources: the command's
# behaviour and files, and every shipped puzzle checked by an independent
# solution counter (the larger sizes split into parts to keep each test short).
if(Python3_Interpreter_FOUND AND TARGET zemra-puzzle)
  add_test(NAME zemra_puzzle_catalogue
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/catalogue_cli_test.py
            $<TARGET_FILE:zemra-puzzle> ${CMAKE_SOURCE_DIR}/assets/resources)
  set_tests_properties(zemra_puzzle_catalogue PROPERTIES LABELS tools TIMEOUT 60)
  # The documented commands write the shipped files byte for byte.
  foreach(_size 4 5 6 7 8 9)
    add_test(NAME zemra_puzzle_catalogue_rebuilds_shipped_${_size}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/catalogue_cli_test.py
              $<TARGET_FILE:zemra-puzzle> ${CMAKE_SOURCE_DIR}/assets/resources --rebuild ${_size})
    set_tests_properties(zemra_puzzle_catalogue_rebuilds_shipped_${_size} PROPERTIES LABELS tools TIMEOUT 180)
  endforeach()
endif()
if(Python3_Interpreter_FOUND)
  foreach(_check "4 5 6 7;all" "8;0/3" "8;1/3" "8;2/3" "9;0/6" "9;1/6" "9;2/6" "9;3/6" "9;4/6" "9;5/6")
    list(GET _check 0 _sizes)
    list(GET _check 1 _part)
    separate_arguments(_sizes)
    string(REPLACE "/" "of" _name "${_part}")
    string(REPLACE ";" "_" _label "${_sizes}")
    set(_args ${CMAKE_SOURCE_DIR}/assets/resources ${_sizes})
    if(NOT _part STREQUAL "all")
      list(APPEND _args --part ${_part})
    endif()
    add_test(NAME seed_resources_independent_${_label}_${_name}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/independent_counter.py ${_args})
    set_tests_properties(seed_resources_independent_${_label}_${_name} PROPERTIES LABELS tools TIMEOUT 60)
  endforeach()
endif()
