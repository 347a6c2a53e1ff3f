# Builds the Debian package with CPack and checks its control data and what it
# installs: the program, the desktop entry with the program and icon it names,
# the metadata, and the icon drawn at each size.
# Run as: cmake -DCPACK=... -DCONFIG=... -DOUT=... -DAPP_ID=... -DVERSION=... -P check_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${CONFIG}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB package ${OUT}/*.deb)

function(expect what text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what} \"${text}\" does not match ${pattern}")
  endif()
endfunction()

function(control_field name result)
  execute_process(COMMAND dpkg-deb --field ${package} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

control_field(Package name)
expect(Package "${name}" "^quandrel$")
control_field(Version version)
expect(Version "${version}" "^${VERSION}$")
# Computed from the program's libraries, plus the platform plugins Qt loads at run time.
control_field(Depends depends)
foreach(dependency "libc6 \\(>= " "libqt6core6 \\(>= " "libqt6gui6 \\(>= " "libqt6widgets6 \\(>= " "qt6-qpa-plugins")
  expect(Depends "${depends}" "(^|, )${dependency}")
endforeach()

set(root ${OUT}/root)
execute_process(COMMAND dpkg-deb --extract ${package} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot extract ${package}")
endif()

set(share ${root}/usr/share)
set(icons ${share}/icons/hicolor)
foreach(file ${share}/applications/${APP_ID}.desktop ${share}/metainfo/${APP_ID}.metainfo.xml
             ${icons}/scalable/apps/${APP_ID}.svg ${share}/doc/quandrel/copyright)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "the package lacks ${file}")
  endif()
endforeach()

file(STRINGS ${share}/applications/${APP_ID}.desktop exec REGEX "^Exec=")
string(REPLACE "Exec=" "" exec "${exec}")
execute_process(COMMAND test -x ${root}/usr/bin/${exec} RESULT_VARIABLE missing)
if(missing)
  message(FATAL_ERROR "the desktop entry starts \"${exec}\", which the package does not install in /usr/bin")
endif()
file(STRINGS ${share}/applications/${APP_ID}.desktop icon REGEX "^Icon=")
expect("desktop entry's" "${icon}" "^Icon=${APP_ID}$")

# A PNG's width and height are the two big-endian words at byte 16.
foreach(size 16 32 48 64 128 256)
  set(png ${icons}/${size}x${size}/apps/${APP_ID}.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "the package lacks the ${size} pixel icon")
  endif()
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width)
  string(SUBSTRING "${header}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  expect("the ${size} pixel icon's size" "${width}x${height}" "^${size}x${size}$")
endforeach()
