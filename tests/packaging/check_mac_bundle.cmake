# Configures the stand-in build for macOS and checks the bundle it would make:
# the Info.plist names the version, the application id and the icon file, the
# icon file is copied into the bundle's resources, and the whole bundle is installed
# at the top of the install prefix.
# Run as: cmake -DSTANDIN=... -DOUT=... -DREPOSITORY=... -DVERSION=... -DDESCRIPTION=... -DAPP_ID=...
#         -P check_mac_bundle.cmake
file(REMOVE_RECURSE ${OUT})
# No Apple compiler or SDK is here: the compiler checks are skipped, as nothing is built.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${STANDIN} -B ${OUT} -DCMAKE_SYSTEM_NAME=Darwin
                        -DCMAKE_CXX_COMPILER_WORKS=ON -DCMAKE_OSX_SYSROOT=/
                        -DREPOSITORY=${REPOSITORY} -DVERSION=${VERSION} -DDESCRIPTION=${DESCRIPTION} -DAPP_ID=${APP_ID}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring for macOS failed:\n${output}")
endif()

function(expect what text pattern)
  if(NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${what} does not match ${pattern}")
  endif()
endfunction()

file(READ ${OUT}/quandrel.app/Contents/Info.plist plist)
foreach(entry "CFBundleShortVersionString;${VERSION}" "CFBundleVersion;${VERSION}"
              "CFBundleIdentifier;${APP_ID}" "CFBundleIconFile;quandrel.icns" "CFBundleName;Quandrel")
  list(GET entry 0 key)
  list(GET entry 1 value)
  expect("Info.plist" "${plist}" "<key>${key}</key>[ \t\n]*<string>${value}</string>")
endforeach()

file(READ ${OUT}/CMakeFiles/quandrel.dir/build.make rules)
expect("the build rules" "${rules}" "quandrel.app/Contents/Resources/quandrel.icns: [^\n]*/pictures/quandrel.icns")
file(READ ${OUT}/packaging/cmake_install.cmake install)
# The bundle goes to the top of the install prefix, as an application folder wants it.
expect("the install rules" "${install}"
       "DESTINATION \"\\$\\{CMAKE_INSTALL_PREFIX\\}/\\.\" TYPE DIRECTORY FILES \"[^\"]*/quandrel.app\"")
