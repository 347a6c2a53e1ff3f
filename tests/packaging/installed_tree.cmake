# What an install of the game must hold, checked by the staged install and by
# the Debian package: the program where games go, the desktop entry with the
# program and icon it names, the metadata, the icon drawn at each size, the
# manual page where man finds it and renders it without a warning, and the
# changelog whose newest entry is this version.
# Included by check_install.cmake and check_package.cmake, which set APP_ID, VERSION and
# ICON_SIZES (comma-separated).

function(expect what text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what} \"${text}\" does not match ${pattern}")
  endif()
endfunction()

function(require_file file)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the install lacks ${file}")
  endif()
endfunction()

# Runs a command that must succeed and say nothing on its error output.
function(run_quietly result)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "\"${command}\" failed (${status}):\n${errors}")
  endif()
  set(${result} "${output}" PARENT_SCOPE)
endfunction()

# The files lie in TREE; PREFIX is where they were installed for, which is
# where the desktop entry must look for the program (/usr for the package).
function(check_installed_tree tree prefix)
  set(share ${tree}/share)
  set(entry ${share}/applications/${APP_ID}.desktop)
  foreach(file ${entry} ${share}/metainfo/${APP_ID}.metainfo.xml ${share}/doc/quandrel/copyright)
    require_file(${file})
  endforeach()
  # The program carries the bundled fonts, so their licence comes with the game's.
  file(STRINGS ${share}/doc/quandrel/copyright font_licence REGEX "SIL OPEN FONT LICENSE")
  expect("copyright file's font licence" "${font_licence}" "SIL OPEN FONT LICENSE Version 1.1")

  # The entry names the program by the full path it has once installed.
  file(STRINGS ${entry} exec REGEX "^Exec=")
  expect("desktop entry's" "${exec}" "^Exec=${prefix}/games/quandrel$")
  execute_process(COMMAND test -x ${tree}/games/quandrel RESULT_VARIABLE missing)
  if(missing)
    message(FATAL_ERROR "the install lacks the program games/quandrel")
  endif()
  file(STRINGS ${entry} icon REGEX "^Icon=")
  expect("desktop entry's" "${icon}" "^Icon=${APP_ID}$")

  set(icons ${share}/icons/hicolor)
  require_file(${icons}/scalable/apps/${APP_ID}.svg)
  # A PNG's width and height are the two big-endian words at byte 16.
  string(REPLACE "," ";" sizes "${ICON_SIZES}")
  if(NOT sizes)
    message(FATAL_ERROR "no icon sizes were given to check")
  endif()
  foreach(size ${sizes})
    set(png ${icons}/${size}x${size}/apps/${APP_ID}.png)
    require_file(${png})
    file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    expect("the ${size} pixel icon's size" "${width}x${height}" "^${size}x${size}$")
  endforeach()

  # "man 6 quandrel" finds the page; it is rendered as the distribution's checker
  # renders it, where any warning of groff is a fault.
  set(page ${share}/man/man6/quandrel.6.gz)
  run_quietly(found man --manpath=${share}/man --where 6 quandrel)
  expect("the page man finds" "${found}" "^${page}\n$")
  run_quietly(ignored ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
              man --warnings -E UTF-8 -l -Tutf8 -Z ${page})

  # The one changelog, Debian's: a plain install names it changelog, the
  # Debian package changelog.Debian, as Debian names its packages' changelogs.
  file(GLOB changelog_files ${share}/doc/quandrel/changelog.gz ${share}/doc/quandrel/changelog.Debian.gz)
  list(LENGTH changelog_files changelogs)
  if(NOT changelogs EQUAL 1)
    message(FATAL_ERROR "the install holds ${changelogs} changelogs, not one: ${changelog_files}")
  endif()
  run_quietly(changelog gzip --decompress --stdout ${changelog_files})
  expect("the changelog" "${changelog}" "^quandrel \\(${VERSION}-[0-9]+\\) ")
endfunction()
