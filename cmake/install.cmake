# What `cmake --install` puts under its prefix on Linux, with the usual folders, and the .deb
# that CPack makes from it (tools/linux/package).
include(GNUInstallDirs)
set(DESKTOP_ID io.github.adif2tovrek.Adif2Tovrek)
set(LINUX_DATA ${PROJECT_SOURCE_DIR}/data/linux)
set(ICON_DIR ${PROJECT_SOURCE_DIR}/data/icon)

install(TARGETS adif2tovrek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${COUNTRY_LIST_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/adif2tovrek)
install(FILES ${LINUX_DATA}/${DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LINUX_DATA}/${DESKTOP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES ${ICON_DIR}/adif2tovrek-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${DESKTOP_ID}.png)
endforeach()
install(FILES ${ICON_DIR}/adif2tovrek.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${DESKTOP_ID}.svg)
install(FILES ${LINUX_DATA}/adif2tovrek.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${LINUX_DATA}/copyright ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/adif2tovrek)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME adif2tovrek)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The ADIF to Tovrek generator developers")
set(CPACK_PACKAGE_CONTACT "The ADIF to Tovrek generator developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "award lists of counties and user fields from ADIF logs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "award lists of counties and user fields from ADIF logs
 A small desktop tool for radio amateurs who chase awards: it reads a contact log
 in the ADIF format, keeps the contacts made with one DXCC entity, collects the
 distinct values of up to three award fields, marks each value worked or
 confirmed (by card, LoTW or eQSL), and appends the sorted list to a text file.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package's dependencies are worked out from the libraries the program links
# (dpkg-shlibdeps), not typed by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
