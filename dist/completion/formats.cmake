# Writes a completion script from its template, with @HUEVANE_CLI_FORMATS@ replaced by the
# FORMAT names that huevane-cli's own --help lists (they come from the model's table).
#   cmake -DCLI=huevane-cli -DIN=template -DOUT=script -P formats.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed")
endif()
# The paragraph "FORMAT: html (default), rgb, ..., or all (every ...)", up to a blank line.
string(REGEX MATCH "\nFORMAT:[^\n]*(\n[^\n]+)*" paragraph "${help}")
string(REGEX REPLACE "\\([^)]*\\)" "" paragraph "${paragraph}")
string(REGEX MATCHALL "[A-Za-z0-9_-]+" names "${paragraph}")
list(REMOVE_ITEM names FORMAT or)
list(LENGTH names count)
if(count LESS 2)
  message(FATAL_ERROR "no FORMAT names in the output of ${CLI} --help")
endif()
list(JOIN names " " HUEVANE_CLI_FORMATS)
configure_file(${IN} ${OUT} @ONLY)
