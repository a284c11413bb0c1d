# Fills in the option lists of tavlor-calc's manual page or bash completion from the command's
# own option table, as the build makes them: runs PROGRAM OPTION SOURCE and writes what it
# prints to OUTPUT, whole or not at all; a failure of the command fails the build.
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(COMMAND "${PROGRAM}" "${OPTION}" "${SOURCE}" OUTPUT_FILE "${OUTPUT}.new"
  RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}.new")
  message(FATAL_ERROR "${PROGRAM} ${OPTION} ${SOURCE} failed (${status}): ${errors}")
endif()
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
