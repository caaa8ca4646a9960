# The Debian package: everything the install rules put under /usr, with the library
# dependencies worked out by dpkg-shlibdeps (from dpkg-dev). scripts/package.sh runs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marshguard)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Marsh Guard developers <marshguard@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "defend a house at the edge of a marsh")
set(CPACK_PACKAGE_DESCRIPTION "A 2D defence game: waves of walking, swimming and flying creatures
come out of the marsh, and six guns, ten battle items and the house's defences hold them off.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # marshguard_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
