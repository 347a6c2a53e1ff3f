# Configures, builds and installs the stand-in build for macOS, and checks the
# bundle it installs: at the top of the install prefix, with the program, an
# Info.plist that names the version, the application id and the icon file, and
# the icon file itself among its resources.
# Run as: cmake -DSTANDIN=... -DOUT=... -DREPOSITORY=... -DVERSION=... -DDESCRIPTION=... -DAPP_ID=... -DNAME=...
#         -P check_mac_bundle.cmake
file(REMOVE_RECURSE ${OUT})
set(staging ${OUT}/staging)

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed:\n${output}")
  endif()
endfunction()

# No Apple compiler or SDK is here: the compiler checks are skipped, and the
# host's compiler builds the empty program, which only has to exist.
run("configuring for macOS"
    ${CMAKE_COMMAND} -S ${STANDIN} -B ${OUT} -DCMAKE_SYSTEM_NAME=Darwin -DCMAKE_CXX_COMPILER_WORKS=ON
    -DCMAKE_OSX_SYSROOT=/ -DREPOSITORY=${REPOSITORY} -DVERSION=${VERSION} -DDESCRIPTION=${DESCRIPTION} -DAPP_ID=${APP_ID} -DNAME=${NAME})
run("building the bundle" ${CMAKE_COMMAND} --build ${OUT})
run("installing the bundle" ${CMAKE_COMMAND} --install ${OUT} --prefix ${staging})

# The bundle goes to the top of the install prefix, as an application folder
# wants it, and the program only inside it.
set(bundle ${staging}/quandrel.app/Contents)
foreach(part Info.plist MacOS/quandrel Resources/quandrel.icns)
  if(NOT EXISTS ${bundle}/${part})
    message(FATAL_ERROR "the installed bundle has no Contents/${part}")
  endif()
endforeach()
file(GLOB_RECURSE programs_outside ${staging}/bin/*)
if(programs_outside)
  message(FATAL_ERROR "programs installed outside the bundle: ${programs_outside}")
endif()

file(READ ${bundle}/Info.plist plist)
foreach(entry "CFBundleShortVersionString;${VERSION}" "CFBundleVersion;${VERSION}"
              "CFBundleIdentifier;${APP_ID}" "CFBundleIconFile;quandrel.icns" "CFBundleName;${NAME}")
  list(GET entry 0 key)
  list(GET entry 1 value)
  if(NOT plist MATCHES "<key>${key}</key>[ \t\n]*<string>${value}</string>")
    message(FATAL_ERROR "Info.plist does not give ${key} as ${value}:\n${plist}")
  endif()
endforeach()

run("comparing the bundle's icon with pictures/quandrel.icns"
    ${CMAKE_COMMAND} -E compare_files ${bundle}/Resources/quandrel.icns ${REPOSITORY}/pictures/quandrel.icns)
