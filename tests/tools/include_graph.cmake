# The include graph of src/: no circles between units (X.h with X.cpp) but
# the known ones, and no layer or folder including one above it.
if(Python3_Interpreter_FOUND)
  add_test(NAME include_graph_points_down
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/check_include_graph.py ${CMAKE_SOURCE_DIR}/src)
  set_tests_properties(include_graph_points_down PROPERTIES LABELS tools TIMEOUT 60)
  add_test(NAME include_graph_check_finds_faults
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/include_graph_test.py)
  set_tests_properties(include_graph_check_finds_faults PROPERTIES LABELS tools TIMEOUT 60)
endif()
