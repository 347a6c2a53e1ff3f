# Writes index.html: its template with a preload of the main window's
# background, the page's style sheet, a preload of each face it names, its
# script, the main window's markup, as the markup program prints it, and the
# size of the program's WebAssembly, for the loading line, written in.
# Usage: cmake -DNODE=node -DMARKUP=windows_markup.js -DSOURCE=web-folder
#              -DQUANDREL_NAME=name -DQUANDREL_SUMMARY=summary -DPROGRAM=quandrel.wasm -DOUT=index.html -P write_page.cmake
file(READ ${SOURCE}/page.css PAGE_CSS)
# Each face the style sheet names is asked for with the page, beside the
# background, not once the first layout meets its text: laid out before its
# faces are here, the text is measured in stand-ins that the browser looks up
# among the system's fonts, one call to its main process per family it tries.
string(REGEX MATCHALL "url\\(fonts/[^)]+\\.woff2\\)" faces "${PAGE_CSS}")
if(NOT faces)
  message(FATAL_ERROR "page.css names no url(fonts/....woff2) to preload")
endif()
set(FONT_PRELOADS "")
foreach(face ${faces})
  string(REGEX REPLACE "^url\\((.*)\\)$" "\\1" address "${face}")
  string(APPEND FONT_PRELOADS "<link rel=\"preload\" href=\"${address}\" as=\"font\" type=\"font/woff2\" crossorigin>\n")
endforeach()
string(STRIP "${FONT_PRELOADS}" FONT_PRELOADS)
file(READ ${SOURCE}/page.js PAGE_JS)
file(SIZE ${PROGRAM} PROGRAM_BYTES)
execute_process(COMMAND ${NODE} ${MARKUP} OUTPUT_VARIABLE WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
# The background is the phone's largest paint, and on a slow network its
# bytes are what that paint waits for: asked for first, at high priority, it
# takes the document's connection, already open, ahead of the faces, rather
# than once the parser meets the window's markup.
string(REGEX MATCH "<img class=\"background\"[^>]*>" background "${WINDOWS}")
string(REGEX MATCH " srcset=\"[^\"]+\"" background_srcset "${background}")
string(REGEX MATCH " src=\"[^\"]+\"" background_src "${background}")
if(NOT background_srcset OR NOT background_src)
  message(FATAL_ERROR "the window's markup has no <img class=\"background\"> with a srcset and a src to preload")
endif()
string(REPLACE " srcset=" " imagesrcset=" background_srcset "${background_srcset}")
string(REPLACE " src=" " href=" background_src "${background_src}")
set(BACKGROUND_PRELOAD "<link rel=\"preload\" as=\"image\"${background_src}${background_srcset} fetchpriority=\"high\">")
configure_file(${SOURCE}/index.html.in ${OUT} @ONLY)
