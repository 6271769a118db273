# Installs the header, the library, on Windows its import library, and a package for find_package(quendo32).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(package_folder "${CMAKE_INSTALL_LIBDIR}/cmake/quendo32")
set(version_file "${PROJECT_BINARY_DIR}/quendo32-config-version.cmake")
write_basic_package_version_file("${version_file}" COMPATIBILITY SameMajorVersion)

install(TARGETS quendo32 EXPORT quendo32 INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}")
install(FILES include/quendo32.h TYPE INCLUDE)
install(EXPORT quendo32 NAMESPACE quendo32:: FILE quendo32-config.cmake DESTINATION "${package_folder}")
install(FILES "${version_file}" DESTINATION "${package_folder}")
