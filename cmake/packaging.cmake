# The Debian package: `cpack --preset release` after a release build (scripts/package.sh).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marivo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Marivo contributors")
set(CPACK_PACKAGE_CONTACT ${MARIVO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gas calculators for mixed-gas technical diving")
set(CPACK_PACKAGE_HOMEPAGE_URL ${MARIVO_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # marivo_VERSION_ARCH.deb
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MARIVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this and indents it, an empty line becoming " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Marivo offers three calculators for technical divers and gas blenders, each in
a German and an English window: the best breathing mix for a depth and bottom
time within oxygen, nitrogen and CNS limits (Gaswahl), the partial-pressure
fill plan for a target mix with an optional helium real-gas correction
(BLENDA), and the correction of a wrongly mixed cylinder (Mixkorrektur).

The command-line tool marivo-calc computes the same results for scripts.")
# Library dependencies come from dpkg-shlibdeps. The windows are laid out for the metrics of
# the Liberation fonts, which no library pulls in; Qt's translations give the German windows'
# dialogs German buttons (without them they stay English).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")

include(CPack)
