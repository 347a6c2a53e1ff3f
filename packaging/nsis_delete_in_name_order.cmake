# Run by CPack once the files are staged: CPack writes the installer's list of
# files for the uninstaller to delete in the order the file system gives them,
# which differs from one file system to the next, and so would the installer's
# bytes. The list is written here in name order instead.
if(CPACK_GENERATOR STREQUAL "NSIS")
  file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE "${CPACK_TEMPORARY_DIRECTORY}"
       "${CPACK_TEMPORARY_DIRECTORY}/*")
  set(CPACK_NSIS_DELETE_FILES "")
  foreach(file IN LISTS staged)
    string(REPLACE "/" "\\" file "${file}")
    string(APPEND CPACK_NSIS_DELETE_FILES "  Delete \"$INSTDIR\\${file}\"\n")
  endforeach()
endif()
