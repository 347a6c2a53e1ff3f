# Builds the Debian package with CPack and checks it: its control data, what
# Debian's own checker says of it, and what it installs.
# Run as: cmake -DCPACK=... -DCONFIG=... -DOUT=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16,32... -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_tree.cmake)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB -B ${OUT} --config ${CONFIG}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB package ${OUT}/*.deb)

function(control_field name result)
  execute_process(COMMAND dpkg-deb --field ${package} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

control_field(Package name)
expect(Package "${name}" "^quandrel$")
control_field(Version version)
expect(Version "${version}" "^${VERSION}$")
# Computed from the program's libraries, plus the platform plugins Qt loads at run time.
# Debian 13 and Ubuntu 24.04 renamed the Qt libraries for the 64-bit time_t
# (libqt6core6t64); Debian 12 has the old names.
control_field(Depends depends)
foreach(dependency "libc6 \\(>= " "libqt6core6(t64)? \\(>= " "libqt6gui6(t64)? \\(>= " "libqt6widgets6(t64)? \\(>= "
                   "qt6-qpa-plugins")
  expect(Depends "${depends}" "(^|, )${dependency}")
endforeach()

# Debian's checker at its strictest: any error or warning fails the package, and
# so does a section the strip should have removed. What it still notes is shown.
execute_process(COMMAND lintian --pedantic --display-info --display-experimental --fail-on error,warning ${package}
                RESULT_VARIABLE status OUTPUT_VARIABLE findings ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR findings MATCHES "binary-has-unneeded-section")
  message(FATAL_ERROR "lintian finds fault with the package:\n${findings}${errors}")
endif()
message(STATUS "lintian notes:\n${findings}")

set(root ${OUT}/root)
execute_process(COMMAND dpkg-deb --extract ${package} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot extract ${package}")
endif()
check_installed_tree(${root}/usr /usr)
