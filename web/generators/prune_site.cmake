# Removes from the site every file the build does not make: one left there by
# a build of an older tree would be kept by the worker and shipped in a
# release.
# Usage: cmake -DSITE=folder "-DMADE=file;file;..." -P prune_site.cmake
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE found LIST_DIRECTORIES false ${SITE}/*)
foreach(file ${found})
  if(NOT file IN_LIST MADE)
    file(REMOVE ${file})
  endif()
endforeach()
