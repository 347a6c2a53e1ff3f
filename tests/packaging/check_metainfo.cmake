# Checks the installed metadata with AppStream's validator, over the whole tree
# so that it is also checked against the desktop entry it launches: even a
# pedantic note fails it.
# Run as: cmake -DTREE=... -P check_metainfo.cmake
execute_process(COMMAND appstreamcli --version OUTPUT_VARIABLE validator)
string(REGEX MATCH "[0-9]+\\.[0-9]+(\\.[0-9]+)?" validator "${validator}")
execute_process(COMMAND appstreamcli validate-tree --pedantic --no-net ${TREE}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("appstreamcli ${validator}:\n${output}")
# The maker is named the way AppStream 1.0 asks, in a <developer> element,
# which validators before 1.0 (Debian 12 has 0.16) do not know yet and note.
set(notes "${output}")
if(validator VERSION_LESS 1.0)
  string(REGEX REPLACE "(^|\n) *I: [^\n]*: unknown-tag developer" "" notes "${notes}")
endif()
if(NOT status EQUAL 0 OR notes MATCHES "(^|\n) *[EWIP]: ")
  message(FATAL_ERROR "the metadata is not valid without notes")
endif()
