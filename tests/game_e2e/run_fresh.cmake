# Runs headless game scripts for a player who has never played: a new data folder, then each
# script of SCRIPTS ("a.txt|b.txt") as a process of its own, in order, on that folder.
file(REMOVE_RECURSE ${DATA})
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script ${scripts})
  execute_process(COMMAND ${EXE} --headless --script ${script} --data-dir ${DATA}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (exit ${rc})")
  endif()
endforeach()
