# The Debian package: cpack -G DEB in the build folder. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr for a package that goes where Debian's own do; the
# package always installs under the configured prefix, since the programs find
# their manual there.
set(CPACK_PACKAGE_NAME huevane)
set(CPACK_PACKAGE_VENDOR "The Huevane developers")
set(CPACK_PACKAGE_CONTACT "The Huevane developers <developers@huevane.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour picker that follows the mouse pointer")
# Lines of at most 79 characters in the control file, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Huevane shows the colour under the mouse pointer anywhere on the screen
(X11, or Wayland through the desktop portal) in nine notations (HTML, RGB,
HEX, HSV, HSL, CMYK and more) with a magnified view. A global hotkey (Alt+X)
picks it into a colour editor with harmonious colours and a gradient, and
into a colour list with comments that can be saved as text or HTML. RGB and
RYB colour wheels, a text sample with the WCAG contrast ratio and 31
interface languages complete it. huevane-cli offers the same colour model
to scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${HUEVANE_HOME_PAGE_URL})
# Library dependencies come from dpkg-shlibdeps; Qt's X11 platform plugin is loaded at
# run time, so no library names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own texts in the chosen language, the browser opener of Online Help, the designed face.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-desktop-portal, xdg-utils, fonts-wine")

include(CPack)
