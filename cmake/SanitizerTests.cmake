# The core and window tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer:
# this same project configured with SYLVOR_SANITIZE into build/sanitize whenever the main build
# runs, then its tests run by the tests sanitize.core and sanitize.window of this build. Findings
# in outside libraries that we cannot mend are suppressed by name in tests/sanitizers/; our own
# code never is.
include(ExternalProject)
set(SYLVOR_SANITIZE_DIR ${CMAKE_BINARY_DIR}/sanitize)
# Also while building: the test discovery runs the test programs.
set(suppressions ${CMAKE_SOURCE_DIR}/tests/sanitizers)
set(sanitizer_env
    ASAN_OPTIONS=strict_init_order=1
    LSAN_OPTIONS=suppressions=${suppressions}/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
set(sanitize_args -DSYLVOR_SANITIZE=ON -DSYLVOR_BUILD_BENCH=OFF -DSYLVOR_WITH_FLASH=OFF
                  -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if(CMAKE_CXX_COMPILER_LAUNCHER)
  list(APPEND sanitize_args -DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER})
endif()
ExternalProject_Add(sanitized_tests
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${SYLVOR_SANITIZE_DIR}
  CMAKE_GENERATOR ${CMAKE_GENERATOR}
  CMAKE_ARGS ${sanitize_args}
  BUILD_COMMAND ${CMAKE_COMMAND} -E env ${sanitizer_env}
                ${CMAKE_COMMAND} --build ${SYLVOR_SANITIZE_DIR} --target core_tests qt_tests program_folder
  BUILD_ALWAYS ON
  INSTALL_COMMAND ""
  LOG_CONFIGURE ON
  LOG_BUILD ON
  LOG_OUTPUT_ON_FAILURE ON)

foreach(kind core window)
  add_test(NAME sanitize.${kind}
           COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${SYLVOR_SANITIZE_DIR} -L ^${kind}$
                   --output-on-failure --timeout 600)
  set_tests_properties(sanitize.${kind} PROPERTIES LABELS sanitize TIMEOUT 3600
                       ENVIRONMENT "${sanitizer_env}")
endforeach()
