# Installation under a prefix, and the Debian package.
include(GNUInstallDirs)

add_executable(sylvor-make-icons ${CMAKE_SOURCE_DIR}/tools/icons/MakeIcons.cpp)
target_link_libraries(sylvor-make-icons PRIVATE sylvor_qt)
set(SYLVOR_ICON_DIR ${CMAKE_BINARY_DIR}/icons/hicolor)
add_custom_command(OUTPUT ${SYLVOR_ICON_DIR}/256x256/apps/sylvor.png
  COMMAND sylvor-make-icons ${SYLVOR_ICON_DIR}
  DEPENDS sylvor-make-icons
  COMMENT "Drawing the program's icons")
add_custom_target(icons ALL DEPENDS ${SYLVOR_ICON_DIR}/256x256/apps/sylvor.png)

install(TARGETS sylvor sylvor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS sylvor-media sylvor-speech LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sylvor)
# The shipped program folder; each user's own folder is made from it on first start.
foreach(folder spells subliminals audio videos sounds images notes manual)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${folder}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/sylvor PATTERN ".gitkeep" EXCLUDE
    PATTERN "make-*.sh" EXCLUDE)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/sylvor.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/org.sylvor.Sylvor.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${SYLVOR_ICON_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/docs/man/sylvor.1 ${CMAKE_SOURCE_DIR}/docs/man/sylvor-cli.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sylvor)
set(CPACK_PACKAGE_VENDOR "Sylvor developers")
set(CPACK_PACKAGE_CONTACT "Sylvor developers <maintainers@sylvor.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guided ceremonies, daily prayers and spells")
set(CPACK_PACKAGE_DESCRIPTION
  "Sylvor leads its user through the rituals of a witchcraft practice as full-screen sessions.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, qt6-qpa-plugins")
include(CPack)
