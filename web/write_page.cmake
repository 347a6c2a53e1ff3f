# Writes index.html: its template with the page's style sheet, its script,
# the main window's markup, as the markup program prints it, and the size of
# the program's WebAssembly, for the loading line, written in.
# Usage: cmake -DNODE=node -DMARKUP=windows_markup.js -DSOURCE=web-folder
#              -DQUANDREL_NAME=name -DPROGRAM=quandrel.wasm -DOUT=index.html -P write_page.cmake
file(READ ${SOURCE}/page.css PAGE_CSS)
file(READ ${SOURCE}/page.js PAGE_JS)
file(SIZE ${PROGRAM} PROGRAM_BYTES)
execute_process(COMMAND ${NODE} ${MARKUP} OUTPUT_VARIABLE WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${SOURCE}/index.html.in ${OUT} @ONLY)
