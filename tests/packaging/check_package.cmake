# Checks the Debian package that scripts/release built from debian/: its
# control data and what it installs, where the plain install puts it.
# Run as: cmake -DRELEASE=... -DOUT=... -DAPP_ID=... -DVERSION=... -DICON_SIZES=16,32... -P check_package.cmake
include(${CMAKE_CURRENT_LIST_DIR}/installed_tree.cmake)

# The game's package, not its debug symbols' (quandrel-dbgsym_...).
file(GLOB package ${RELEASE}/quandrel_*.deb)
list(LENGTH package packages)
if(NOT packages EQUAL 1)
  message(FATAL_ERROR "${RELEASE} holds no one package of the game (\"${package}\"): run scripts/release linux first")
endif()

function(control_field name result)
  execute_process(COMMAND dpkg-deb --field ${package} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${result} "${value}" PARENT_SCOPE)
endfunction()

control_field(Package name)
expect(Package "${name}" "^quandrel$")
# The game's version, with the Debian revision of the changelog's newest entry.
control_field(Version version)
expect(Version "${version}" "^${VERSION}-[0-9]+$")
# Computed from the program's libraries, plus the platform plugins Qt loads at run time.
# Debian 13 and Ubuntu 24.04 renamed the Qt libraries for the 64-bit time_t
# (libqt6core6t64); Debian 12 has the old names.
control_field(Depends depends)
foreach(dependency "libc6 \\(>= " "libqt6core6(t64)? \\(>= " "libqt6gui6(t64)? \\(>= " "libqt6widgets6(t64)? \\(>= "
                   "qt6-qpa-plugins")
  expect(Depends "${depends}" "(^|, )${dependency}")
endforeach()

file(REMOVE_RECURSE ${OUT})
set(root ${OUT}/root)
file(MAKE_DIRECTORY ${root})
execute_process(COMMAND dpkg-deb --extract ${package} ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot extract ${package}")
endif()
check_installed_tree(${root}/usr /usr)
