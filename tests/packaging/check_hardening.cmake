# Builds the stand-in program as the game is shipped and as it is debugged, and
# checks that only the shipped build carries the distribution's hardening:
# immediate binding, the stack protector and the fortified C library.
# Run as: cmake -DSTANDIN=... -DOUT=... -DREPOSITORY=... -P check_hardening.cmake
file(REMOVE_RECURSE ${OUT})

# Returns the program's dynamic section and symbols, which show how it was built.
function(build_standin type result)
  set(build ${OUT}/${type})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${STANDIN} -B ${build} -DCMAKE_BUILD_TYPE=${type} -DREPOSITORY=${REPOSITORY}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status EQUAL 0)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  endif()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${type} stand-in does not build:\n${output}")
  endif()
  execute_process(COMMAND readelf --dynamic --dyn-syms --wide ${build}/standin OUTPUT_VARIABLE dynamic)
  set(${result} "${dynamic}" PARENT_SCOPE)
endfunction()

set(hardening "BIND_NOW" "__stack_chk_fail" "__strcpy_chk")

build_standin(RelWithDebInfo shipped)
foreach(mark ${hardening})
  if(NOT shipped MATCHES "${mark}")
    message(FATAL_ERROR "the shipped build lacks ${mark}:\n${shipped}")
  endif()
endforeach()

build_standin(Debug debug)
foreach(mark ${hardening})
  if(debug MATCHES "${mark}")
    message(FATAL_ERROR "the debug build has ${mark}:\n${debug}")
  endif()
endforeach()
