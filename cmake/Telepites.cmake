# Installation where a Linux desktop expects the parts, and the .deb package.
include(GNUInstallDirs)

set(BREVIO_APP_ID hu.brevio.Brevio)
# The release date of PROJECT_VERSION for the AppStream metadata; the
# packaging_metadata test keeps the changelog's latest entry in step.
set(BREVIO_KIADAS_DATUM 2027-01-05)
set(BREVIO_HONLAP "https://brevio.example.org" CACHE STRING "The project's home page (AppStream metadata)")

install(TARGETS brevio-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Man pages and the changelog are installed gzip-compressed, as Debian wants
# them (-n: no name or time stamp, so the package is reproducible).
set(BREVIO_GZ_FAJLOK)
foreach(f brevio-cli.1 brevio.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${f}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
                     COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${f} > ${CMAKE_BINARY_DIR}/packaging/${f}.gz
                     DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${f} VERBATIM)
  list(APPEND BREVIO_GZ_FAJLOK ${CMAKE_BINARY_DIR}/packaging/${f}.gz)
endforeach()
add_custom_target(brevio_gz ALL DEPENDS ${BREVIO_GZ_FAJLOK})
install(FILES ${CMAKE_BINARY_DIR}/packaging/brevio-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevio)
# The examples are read-only here; the IDE opens copies of them.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brevio/examples
        PATTERN ".git*" EXCLUDE)
# The help is compiled into the IDE; its sources go with the documentation.
if(EXISTS ${CMAKE_SOURCE_DIR}/docs/sugo)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/sugo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevio/sugo)
endif()

if(BREVIO_GUI)
  install(TARGETS brevio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${CMAKE_BINARY_DIR}/packaging/brevio.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The project file's MIME type, which the desktop entry claims.
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BREVIO_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BREVIO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/${BREVIO_APP_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/${BREVIO_APP_ID}.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/${BREVIO_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/${BREVIO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brevio")
set(CPACK_PACKAGE_CONTACT "Brevio fejlesztők <brevio@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fejlesztőkörnyezet a magyar oktatási pszeudokódhoz")
set(CPACK_PACKAGE_DESCRIPTION
    "Szerkesztés, szintaktikai ellenőrzés, folyamatos és lépésenkénti futtatás\ntöréspontokkal, megfigyelési ablakkal és karakteres képernyővel;\nbeépített súgó, példatár és a brevio-cli parancssori változat.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The shared libraries' packages are found by dpkg-shlibdeps; what is loaded
# at run time without being linked is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
if(BREVIO_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # The Hungarian texts of Qt's own dialogs and buttons.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()
include(CPack)
