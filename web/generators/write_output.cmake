# Writes what a program built for Node.js prints into a file.
# Usage: cmake -DNODE=node -DPROGRAM=program.js -DOUT=file -P write_output.cmake
execute_process(COMMAND ${NODE} ${PROGRAM} OUTPUT_FILE ${OUT} COMMAND_ERROR_IS_FATAL ANY)
