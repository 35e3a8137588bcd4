# The library has a folder of its own, since it looks for fonts/ beside itself.
include(GNUInstallDirs)
set(PLOTWERK_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/plotwerk)
file(RELATIVE_PATH PLOTWERK_PREFIX_FROM_PKGCONFIG /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
configure_file(cmake/plotwerk.pc.in plotwerk.pc @ONLY)

install(TARGETS Plotwerk LIBRARY DESTINATION ${PLOTWERK_INSTALL_DIR})
install(DIRECTORY ${PLOTWERK_FONT_DIR} DESTINATION ${PLOTWERK_INSTALL_DIR})
install(DIRECTORY include/plotwerk TYPE INCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/plotwerk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
