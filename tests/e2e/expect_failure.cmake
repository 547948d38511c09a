# Runs the executable on a script that must fail: a non-zero exit and the expected message.
execute_process(
  COMMAND ${EXE} --headless --demo --script ${SCRIPT} --data-dir ${DATA}
  RESULT_VARIABLE status
  ERROR_VARIABLE errors
  OUTPUT_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "the script ${SCRIPT} passed; it should have failed")
endif()
string(FIND "${errors}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected '${EXPECT}' in the errors, got:\n${errors}")
endif()
