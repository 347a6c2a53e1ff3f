# Installs the desktop entry, which starts the program by its full path: a
# menu's search path may lack the games folder and never holds ~/.local/games.
# That path is known only while installing, as "cmake --install --prefix" may
# move it; the install runs this with QUANDREL_NAME, QUANDREL_APP_ID, comment, games_dir and datadir set.
set(program ${CMAKE_INSTALL_PREFIX}/${games_dir}/quandrel)
set(entry ${CMAKE_INSTALL_PREFIX}/${datadir}/applications/${QUANDREL_APP_ID}.desktop)
message(STATUS "Installing: $ENV{DESTDIR}${entry}")
# With the modes every installed text has, not the source file's, which a
# checkout under another umask gives others.
configure_file(${CMAKE_CURRENT_LIST_DIR}/quandrel.desktop.in $ENV{DESTDIR}${entry} @ONLY NO_SOURCE_PERMISSIONS)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${entry})
