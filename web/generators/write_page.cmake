# Writes index.html: its template with a preload of the main window's
# background, the icon and the two faces of FAMILY, regular and bold, as
# data, the page's style sheet, its script, the main window's markup, as the
# markup program prints it, and the size of the program's WebAssembly, for the
# loading line, written in.
# Usage: cmake -DNODE=node -DMARKUP=windows_markup.js -DSOURCE=web-folder
#              -DQUANDREL_NAME=name -DQUANDREL_SUMMARY=summary -DICON=icon.svg
#              -DFAMILY=family -DFACE_400=regular.woff2 -DFACE_700=bold.woff2
#              -DPROGRAM=quandrel.wasm -DOUT=index.html -P write_page.cmake
file(READ ${SOURCE}/page.css PAGE_CSS)
# The faces and the icon come inside the page, as data: on a phone's slow
# network each file asked for with the page shares the line with the
# background, which the first frame waits for (the browser asks for the icon
# at once, beside it). The faces are read by faces.js, which runs before the
# window's markup is laid out, so that no text is measured in a stand-in.
set(FACES "")
foreach(weight 400 700)
  execute_process(COMMAND ${NODE} ${SOURCE}/generators/page_data.mjs face "${FAMILY}" ${weight} ${FACE_${weight}}
                  OUTPUT_VARIABLE face COMMAND_ERROR_IS_FATAL ANY)
  string(APPEND FACES "${face}\n")
endforeach()
string(STRIP "${FACES}" FACES)
file(READ ${SOURCE}/faces.js FACES_JS)
execute_process(COMMAND ${NODE} ${SOURCE}/generators/page_data.mjs address ${ICON}
                OUTPUT_VARIABLE ICON_ADDRESS COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SOURCE}/page.js PAGE_JS)
file(SIZE ${PROGRAM} PROGRAM_BYTES)
execute_process(COMMAND ${NODE} ${MARKUP} OUTPUT_VARIABLE WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
# The background is the phone's largest paint, and on a slow network its
# bytes are what that paint waits for: asked for first, at high priority, it
# takes the document's connection, already open, rather than once the
# parser meets the window's markup.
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
