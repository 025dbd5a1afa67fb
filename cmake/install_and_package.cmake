# What `cmake --install` puts under the prefix and what `cpack -G DEB` packs:
# the program, its usage text, the desktop entry, the icon in the hicolor
# theme and the shared-MIME entry that lets file managers open .GWA files.
include(GNUInstallDirs)

set(QUZERIN_SHARE ${CMAKE_SOURCE_DIR}/share)
# The program is installed stripped, by `cmake --install` as by the package:
# its debug information stays in the build folder.
install(CODE "set(CMAKE_INSTALL_DO_STRIP 1)")
install(TARGETS quzerin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${QUZERIN_SHARE}/qzrreadme.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/quzerin)
install(FILES ${QUZERIN_SHARE}/quzerin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUZERIN_SHARE}/quzerin-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME quzerin.xml)
install(FILES ${QUZERIN_SHARE}/icons/quzerin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 48 256)
  install(FILES ${QUZERIN_SHARE}/icons/quzerin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quzerin.png)
endforeach()

set(CPACK_PACKAGE_NAME quzerin)
set(CPACK_PACKAGE_VENDOR "Quzerin")
set(CPACK_PACKAGE_CONTACT "Quzerin developers <quzerin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Charts of groundwater surveys in boreholes")
set(CPACK_PACKAGE_DESCRIPTION
    "Records the water levels of boreholes, computes permeability coefficients from pumping, steady-state and JFT tests, and draws, prints and exports the analysis chart (PDF, PNG, SVG, DXF).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The libraries come from the program's own links; the fonts are those the
# chart's Japanese faces are drawn in, which no link names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-vlgothic, fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info, desktop-file-utils")
include(CPack)
