# `cpack -G DEB` in the build folder makes the Debian package. dpkg-shlibdeps
# names the libraries the executables link; the packages below are loaded at
# run time instead, so no linker sees them: the X11 platform plugin, the TIFF
# and WEBP readers for pictures, the GStreamer elements behind the sounds,
# and a font for the labels.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pintora)
set(CPACK_PACKAGE_VENDOR "Pintora")
set(CPACK_PACKAGE_CONTACT "Pintora developers <pintora@pintora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour-by-number program for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A drawing is a line picture whose closed areas carry numbers; the child\n"
    "picks a colour and clicks an area to fill it. Comes with drawings to colour,\n"
    "and grown-ups make new ones from any picture.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PINTORA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-image-formats-plugins, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-dejavu-core")
include(CPack)
