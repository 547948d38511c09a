# The sample record: PLAYERS sample players (play-book-as-player with seeds 1, 2, ...) each
# play the whole book once in the headless game EXE, on data folders of their own under
# OUT/players, with the search-time model MODEL.
file(REMOVE_RECURSE ${OUT}/players)
foreach(seed RANGE 1 ${PLAYERS})
  set(script ${OUT}/player-${seed}.txt)
  file(WRITE ${script} "seconds 4\nplay-book-as-player ${MODEL} ${seed}\n")
  message(STATUS "sample player ${seed} of ${PLAYERS}")
  execute_process(COMMAND ${EXE} --headless --fps 30 --script ${script}
                          --data-dir ${OUT}/players/player-${seed}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "sample player ${seed} failed (exit ${rc}); run ${script} to see why")
  endif()
endforeach()
