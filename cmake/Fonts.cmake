# The font search never looks in system folders, so the default fonts travel in fonts/ beside the library.
find_path(PLOTWERK_FONT_SOURCE LiberationSans-Regular.ttf REQUIRED
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation)
find_file(PLOTWERK_FONT_LICENSE copyright REQUIRED NO_DEFAULT_PATH
    PATHS /usr/share/doc/fonts-liberation2 /usr/share/doc/fonts-liberation)

set(PLOTWERK_FONT_DIR ${PROJECT_BINARY_DIR}/fonts)
file(GLOB fonts ${PLOTWERK_FONT_SOURCE}/LiberationSans-*.ttf ${PLOTWERK_FONT_SOURCE}/LiberationSerif-*.ttf)

add_custom_command(OUTPUT ${PLOTWERK_FONT_DIR}/LICENSE
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLOTWERK_FONT_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${fonts} ${PLOTWERK_FONT_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${PLOTWERK_FONT_LICENSE} ${PLOTWERK_FONT_DIR}/LICENSE
    DEPENDS ${fonts} ${PLOTWERK_FONT_LICENSE}
    COMMENT "Copying the default fonts")
add_custom_target(plotwerk_fonts DEPENDS ${PLOTWERK_FONT_DIR}/LICENSE)
