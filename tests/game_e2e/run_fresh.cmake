# Runs one headless game script for a player who has never played: a new data folder each run.
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${EXE} --headless --script ${SCRIPT} --data-dir ${DATA}
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} failed (exit ${rc})")
endif()
