# Builds the game as the distribution builds its own packages, with its hardening
# flags, immediate binding (-z now) included; debug builds keep their plain flags
# for the debugger and the sanitizers. Where there is no dpkg-buildflags, and for
# other systems than Linux, whose linkers take no ELF options, nothing changes.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(STATUS "No dpkg-buildflags: the game is built without the distribution's hardening flags")
  return()
endif()

# "hardening=+all" is how a Debian package asks for every hardening feature; the
# optimisation and debug information stay the build type's. Run from the source
# folder, so the paths compiled in are relative to it, as in a Debian build.
function(distribution_flags kind result)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all "DEB_${kind}_MAINT_STRIP=-g -O2"
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${result} "${flags}" PARENT_SCOPE)
endfunction()

distribution_flags(CPPFLAGS preprocessor)
distribution_flags(CXXFLAGS compiler)
distribution_flags(LDFLAGS linker)
set(shipped "$<NOT:$<CONFIG:Debug>>")
add_compile_options("$<${shipped}:${preprocessor};${compiler}>")
add_link_options("$<${shipped}:${linker}>")
