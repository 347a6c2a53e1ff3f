# The README tells players how to play in the very words of docs/how-to-play.txt,
# which the Windows package carries, and shows pictures that exist.
# cmake -DREPOSITORY=... -P check_readme.cmake
file(READ ${REPOSITORY}/README.md readme)
file(READ ${REPOSITORY}/docs/how-to-play.txt how_to_play)
string(STRIP "${how_to_play}" how_to_play)
string(FIND "${readme}" "${how_to_play}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "README.md does not hold docs/how-to-play.txt word for word, line for line")
endif()

string(REGEX MATCHALL "\\]\\([^)]+\\.png\\)" pictures "${readme}")
if(NOT pictures)
  message(FATAL_ERROR "README.md shows no picture")
endif()
foreach(link ${pictures})
  string(REGEX REPLACE "^\\]\\((.*)\\)$" "\\1" picture "${link}")
  if(NOT EXISTS ${REPOSITORY}/${picture})
    message(FATAL_ERROR "README.md shows ${picture}, which is not in the repository")
  endif()
endforeach()
