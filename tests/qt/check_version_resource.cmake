# Compiles the Windows resource script with windres and checks that the version
# record carries the program's version, description and comment.
# Run as: cmake -DWINDRES=... -DRC=... -DVERSION=... -DDESCRIPTION=... -DCOMMENT=... -DOUT=...
#         -P check_version_resource.cmake
execute_process(COMMAND ${WINDRES} --input ${RC} --output ${OUT} --output-format res
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "windres failed: ${errors}")
endif()

file(READ ${OUT} resource HEX)
foreach(text "${VERSION}" "${DESCRIPTION}" "${COMMENT}")
  # Resource strings are UTF-16LE: each ASCII byte followed by a zero byte.
  file(WRITE ${OUT}.text "${text}")
  file(READ ${OUT}.text ascii HEX)
  string(REGEX REPLACE "(..)" "\\100" utf16 "${ascii}")
  string(FIND "${resource}" "${utf16}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the version record lacks \"${text}\"")
  endif()
endforeach()
