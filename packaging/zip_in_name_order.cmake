# Run by CPack once the packages are made: CPack's .zip lists its files in the
# order the file system gives them and carries the builder's user and group
# ids, so it is made again here, its files in name order, with no ids, each
# dated as the release is (SOURCE_DATE_EPOCH, when given) in universal time.
if(CPACK_GENERATOR STREQUAL "ZIP")
  find_program(ZIP zip REQUIRED)
  file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${CPACK_TOPLEVEL_DIRECTORY}"
       "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}/*")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged}
                    WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
  endif()
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE "${package}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP} -q -X "${package}" ${staged}
                    WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
