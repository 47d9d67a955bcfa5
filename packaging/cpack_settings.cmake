# The Debian package of what packaging/CMakeLists.txt installs, built by `cpack` in the build tree.
# Included by the top-level CMakeLists.txt right before include(CPack).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Circuit values calculator and exercise generator")
# The package's long description, in lines short enough for a terminal as Debian asks.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Electronics: Simple diode circuits. A teaching program for electronics\n"
    "students and their teachers: it solves five simple diode circuits under\n"
    "three diode models (ideal, practical, complete), checks the values typed\n"
    "in, and poses random exercises that it marks right or wrong.")
set(CPACK_PACKAGE_CONTACT "The Quorvane developers <developers@quorvane.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://quorvane.org)
# A Debian package lives under /usr, whatever prefix the build tree was configured with.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The runtime dependencies (Qt 6 Widgets, Charts and SVG, the C++ library) as dpkg-shlibdeps
# finds them in the program's shared libraries, with the versions of the machine that builds the
# package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
