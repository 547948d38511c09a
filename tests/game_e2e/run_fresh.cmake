# Runs headless game scripts for a player who has never played: a new data folder, then each
# script of SCRIPTS ("a.txt|b.txt") as a process of its own, in order, on that folder. A script's
# lines that begin with "#! " give that run more command-line options ("#! --set a=b").
file(REMOVE_RECURSE ${DATA})
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script ${scripts})
  file(STRINGS ${script} option_lines REGEX "^#! ")
  set(options)
  foreach(line ${option_lines})
    string(SUBSTRING "${line}" 3 -1 line)
    separate_arguments(words UNIX_COMMAND "${line}")
    list(APPEND options ${words})
  endforeach()
  execute_process(COMMAND ${EXE} --headless --script ${script} --data-dir ${DATA} ${options}
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (exit ${rc})")
  endif()
endforeach()
