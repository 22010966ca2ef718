# The release: the version the program reports, and the packages that
# `cmake --build <build> --target package` makes (.tar.gz and .deb on Linux; from the Windows
# cross build a .zip to unpack anywhere). A package holds what `cmake --install` installs: the
# install rules, the zip's GiaiDau.txt beside giaidau.exe among them, are in CMakeLists.txt.
target_compile_definitions(giaidau PRIVATE GIAIDAU_VERSION="${PROJECT_VERSION}")

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-win64)
else()
  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "giaidau developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "giaidau")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Console program that keeps one football tournament: loads GiaiDau.txt, prints ruled tables")
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/;/build[^/]*/")
include(CPack)
