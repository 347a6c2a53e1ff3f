# The game for Windows players, as one folder: the program at its top with the
# game's licence, the fonts' licence and how to play, as text files Windows
# opens. "cpack" in the build folder makes the .zip of it and the installer,
# which puts it under Program Files, adds a Start menu shortcut with the
# program's icon and registers its uninstaller in the list of installed programs.
install(TARGETS quandrel RUNTIME DESTINATION .)

set(texts ${CMAKE_CURRENT_BINARY_DIR}/win64)
configure_file(${game_licence} ${texts}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${font_licence} ${texts}/FONTS-LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
# How to play is written once, in plain text, for the README and this package.
set(how_to_play_file ${PROJECT_SOURCE_DIR}/docs/how-to-play.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${how_to_play_file})
file(READ ${how_to_play_file} how_to_play)
string(STRIP "${how_to_play}" how_to_play)
file(CONFIGURE OUTPUT ${texts}/README.txt NEWLINE_STYLE CRLF CONTENT "${QUANDREL_TITLE}

${how_to_play}

The fonts the game is drawn with are under the licence in FONTS-LICENSE.txt;
the game is under the licence in LICENSE.txt.
")
install(FILES ${texts}/README.txt ${texts}/LICENSE.txt ${texts}/FONTS-LICENSE.txt
        DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_FILE_NAME quandrel-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${QUANDREL_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${QUANDREL_NAME})
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${pictures}/quandrel.ico)
set(CPACK_NSIS_MUI_UNIICON ${pictures}/quandrel.ico)
# The program's own icon stands for it in the list of installed programs.
set(CPACK_NSIS_INSTALLED_ICON_NAME quandrel.exe)
set(CPACK_NSIS_CONTACT ${QUANDREL_MAKER_MAIL})
set(CPACK_NSIS_URL_INFO_ABOUT "https://${QUANDREL_MAKER_WEB}")
set(CPACK_RESOURCE_FILE_LICENSE ${texts}/LICENSE.txt)
# The Start menu shortcut, named after the program, starts the program at the folder's top.
set(CPACK_PACKAGE_EXECUTABLES quandrel ${QUANDREL_NAME})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# A 64-bit installer, as the program is: it writes to the 64-bit registry and
# runs where Windows runs 64-bit programs only, Wine without its 32-bit half
# too. It keeps no file's time, so that the same files give the same installer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")
# And the same on any file system.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/nsis_delete_in_name_order.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/zip_in_name_order.cmake)
