# libFuzzer needs clang while the program builds with g++, so fuzz/ is a project of its own,
# built with clang into build/fuzz whenever the main build runs. Each fuzz/<name>.cpp is a test
# that fuzzes for SYLVOR_FUZZ_SECONDS and fails on a crash; inputs it finds are kept in
# build/fuzz/corpus/<name>, seeds come from fuzz/seeds/<name>, crashes go to build/fuzz/crashes.
find_program(SYLVOR_CLANGXX NAMES clang++ clang++-14)
if(NOT SYLVOR_CLANGXX)
  message(STATUS "clang++ not found: the fuzz targets are not built")
  return()
endif()

set(SYLVOR_FUZZ_SECONDS 20 CACHE STRING "How long each fuzz test runs")
set(SYLVOR_FUZZ_DIR ${CMAKE_BINARY_DIR}/fuzz)

include(ExternalProject)
ExternalProject_Add(fuzz_targets
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/fuzz
  BINARY_DIR ${SYLVOR_FUZZ_DIR}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS -DCMAKE_CXX_COMPILER=${SYLVOR_CLANGXX} -DCMAKE_BUILD_TYPE=RelWithDebInfo
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  LOG_CONFIGURE ON
  LOG_BUILD ON
  LOG_OUTPUT_ON_FAILURE ON)

# Targets that read scripts are also seeded with the golden scripts and given the script
# language's words as a dictionary.
set(SYLVOR_FUZZ_SCRIPT_TARGETS interpreter_fuzzer script_checker)

file(GLOB SYLVOR_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
file(MAKE_DIRECTORY ${SYLVOR_FUZZ_DIR}/crashes)
foreach(source IN LISTS SYLVOR_FUZZ_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  set(corpora ${SYLVOR_FUZZ_DIR}/corpus/${name})
  file(MAKE_DIRECTORY ${corpora})
  set(options -rss_limit_mb=2048 -artifact_prefix=${SYLVOR_FUZZ_DIR}/crashes/${name}-)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/fuzz/seeds/${name})
    list(APPEND corpora ${CMAKE_SOURCE_DIR}/fuzz/seeds/${name})
  endif()
  if(name IN_LIST SYLVOR_FUZZ_SCRIPT_TARGETS)
    list(APPEND corpora ${CMAKE_SOURCE_DIR}/tests/golden)
    list(APPEND options -dict=${CMAKE_SOURCE_DIR}/fuzz/script.dict)
  endif()
  # fuzz/hunt runs the same command for longer.
  add_test(NAME fuzz.${name}
    COMMAND ${SYLVOR_FUZZ_DIR}/${name} -max_total_time=${SYLVOR_FUZZ_SECONDS} ${options} ${corpora})
  math(EXPR timeout "${SYLVOR_FUZZ_SECONDS} + 120")
  set_tests_properties(fuzz.${name} PROPERTIES TIMEOUT ${timeout} LABELS fuzz)
endforeach()
