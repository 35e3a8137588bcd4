# The library has a folder of its own, since it looks for fonts/ beside itself.
include(GNUInstallDirs)
set(PLOTWERK_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/plotwerk)

install(TARGETS Plotwerk LIBRARY DESTINATION ${PLOTWERK_INSTALL_DIR})
install(DIRECTORY ${PLOTWERK_FONT_DIR} DESTINATION ${PLOTWERK_INSTALL_DIR})
install(DIRECTORY include/plotwerk TYPE INCLUDE)

# plotwerk.pc names the prefix that is installed into, which `cmake --install --prefix` may choose after configuring.
# So it is written when installing, from a copy in which all else is filled in.
set(PLOTWERK_PREFIX @PLOTWERK_PREFIX@)  # for the second filling
configure_file(cmake/plotwerk.pc.in plotwerk.pc.in @ONLY)
install(CODE "
    cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE PLOTWERK_PREFIX)
    configure_file(\"${PROJECT_BINARY_DIR}/plotwerk.pc.in\" \"${PROJECT_BINARY_DIR}/plotwerk.pc\" @ONLY)
")
install(FILES ${PROJECT_BINARY_DIR}/plotwerk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
