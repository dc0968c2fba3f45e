# Flash animations as session video: a web player (installed from npm with a pinned version
# and lock file) in a web engine view, built as a module that the program loads only when a
# session plays an animation. Without it the program reports that Flash animations are not
# supported in this build. (The option and the web engine package are found before the
# libraries are defined.)
if(NOT SYLVOR_WITH_FLASH)
  return()
endif()

find_program(NPM npm REQUIRED)
file(GLOB SYLVOR_FLASH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/qt/flash/*.cpp)
add_library(sylvor-flash MODULE ${SYLVOR_FLASH_SOURCES})
target_link_libraries(sylvor-flash PRIVATE sylvor_platform_qt Qt6::WebEngineWidgets)
sylvor_layer_includes(sylvor-flash platform/qt)
set_target_properties(sylvor-flash PROPERTIES PREFIX "lib" LIBRARY_OUTPUT_DIRECTORY ${SYLVOR_PROGRAM_DIR})
install(TARGETS sylvor-flash LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sylvor)

set(SYLVOR_FLASH_SOURCE ${CMAKE_SOURCE_DIR}/data/flash)
set(SYLVOR_FLASH_NPM ${CMAKE_BINARY_DIR}/flash-player)
set(SYLVOR_FLASH_DIR ${SYLVOR_PROGRAM_DIR}/flash)
add_custom_command(
  OUTPUT ${SYLVOR_FLASH_DIR}/ruffle/ruffle.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${SYLVOR_FLASH_NPM}
  COMMAND ${CMAKE_COMMAND} -E copy ${SYLVOR_FLASH_SOURCE}/package.json
          ${SYLVOR_FLASH_SOURCE}/package-lock.json ${SYLVOR_FLASH_NPM}
  COMMAND ${NPM} ci --prefix ${SYLVOR_FLASH_NPM} --ignore-scripts --no-audit --no-fund --silent
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${SYLVOR_FLASH_DIR}/ruffle
  COMMAND ${CMAKE_COMMAND} -E copy_directory
          ${SYLVOR_FLASH_NPM}/node_modules/@ruffle-rs/ruffle ${SYLVOR_FLASH_DIR}/ruffle
  DEPENDS ${SYLVOR_FLASH_SOURCE}/package.json ${SYLVOR_FLASH_SOURCE}/package-lock.json
  COMMENT "Installing the Flash animation player from its lock file")
add_custom_command(
  OUTPUT ${SYLVOR_FLASH_DIR}/player.html
  COMMAND ${CMAKE_COMMAND} -E copy ${SYLVOR_FLASH_SOURCE}/player.html ${SYLVOR_FLASH_DIR}/player.html
  DEPENDS ${SYLVOR_FLASH_SOURCE}/player.html)
add_custom_target(flash_player ALL
  DEPENDS ${SYLVOR_FLASH_DIR}/ruffle/ruffle.js ${SYLVOR_FLASH_DIR}/player.html)
add_dependencies(sylvor-flash flash_player)

install(DIRECTORY ${SYLVOR_FLASH_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/sylvor
        PATTERN "*.map" EXCLUDE PATTERN "package.json" EXCLUDE)

if(SYLVOR_BUILD_TESTS)
  include(GoogleTest)
  add_executable(flash_tests ${CMAKE_SOURCE_DIR}/tests/flash/FlashPlayerTest.cpp)
  target_link_libraries(flash_tests PRIVATE test_support sylvor_qt)
  target_compile_definitions(flash_tests PRIVATE SYLVOR_FLASH_DIR="${SYLVOR_FLASH_DIR}")
  # It loads the player module as the program does, from beside itself: a copy of the module
  # goes into its own test folder, out of the program folder and away from the other tests.
  set_target_properties(flash_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/flash)
  add_custom_command(TARGET flash_tests POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:sylvor-flash>
            $<TARGET_FILE_DIR:flash_tests>)
  add_dependencies(flash_tests sylvor-flash)
  gtest_discover_tests(flash_tests TEST_PREFIX flash. DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 300 LABELS flash)
endif()
