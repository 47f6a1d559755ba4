# The Debian package, by `cmake --build build --target package`:
# tonalux_<version>_amd64.deb, its Depends computed from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonalux)
set(CPACK_PACKAGE_VENDOR Tonalux)
set(CPACK_PACKAGE_CONTACT "Tonalux <packages@tonalux.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns pictures into sounds and sounds into pictures")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tonalux reads a picture as a spectrogram: each column is one short slice of
time, the bottom row the lowest frequency, the brightness the loudness. It
turns such a picture into sound, and analyses a sound block by block into a
picture that can be painted on in any editor and turned back into sound.

The package holds the desktop program and tonalux-cli, which runs every
conversion without a window, one file or a whole batch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tonalux.org/)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
