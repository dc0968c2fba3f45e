# Every fuzz target built with the program's own compiler, and a test that replays its kept
# corpus (fuzz/corpus/NAME), its seeds and, for the targets that read scripts, the golden
# scripts: the fast tests catch a regression on an input that once mattered without fuzzing.
# `./test --all` fuzzes for real with libFuzzer (fuzz/CMakeLists.txt, tools/test-all).
include(${CMAKE_CURRENT_LIST_DIR}/Targets.cmake)
foreach(source IN LISTS SYLVOR_FUZZ_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name}_replay ${source} ${CMAKE_CURRENT_LIST_DIR}/ReplayMain.cpp)
  target_link_libraries(${name}_replay PRIVATE sylvor_core)
  add_dependencies(fast_tests ${name}_replay)
  set(inputs)
  foreach(folder corpus/${name} seeds/${name})
    if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/${folder})
      list(APPEND inputs ${CMAKE_CURRENT_LIST_DIR}/${folder})
    endif()
  endforeach()
  if(name IN_LIST SYLVOR_FUZZ_SCRIPT_TARGETS)
    list(APPEND inputs ${CMAKE_SOURCE_DIR}/tests/golden)
  endif()
  add_test(NAME fuzz.replay.${name} COMMAND ${name}_replay ${inputs})
  set_tests_properties(fuzz.replay.${name} PROPERTIES LABELS replay TIMEOUT 600)
endforeach()
