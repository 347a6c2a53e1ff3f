# Draws every picture afresh with picturemaker and checks that each committed
# picture is exactly what the program draws, so the pictures can always be made again.
# Run as: cmake -DPICTUREMAKER=... -DPICTURES=... -DOUT=... -P check_reproducible.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PICTUREMAKER} ${OUT}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "picturemaker failed")
endif()

file(GLOB drawn RELATIVE ${OUT} ${OUT}/*.png ${OUT}/*.ico ${OUT}/*.icns ${OUT}/*.qrc)
list(LENGTH drawn count)
if(count LESS 10)
  message(FATAL_ERROR "picturemaker drew only ${count} pictures")
endif()
foreach(name IN LISTS drawn)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${PICTURES}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "pictures/${name} is not what picturemaker draws; run the pictures target")
  endif()
endforeach()
