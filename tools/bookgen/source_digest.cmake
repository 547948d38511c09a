# Writes a header with a digest of the generator's sources (run at build time):
#   cmake -DSOURCE_DIR=<tools/bookgen> [-DCHECKER_DIR=<tools/levelcheck>] -DOUT=<header>
#         -P source_digest.cmake
# The level checker decides which levels the generator accepts, so its sources count too.
# The header is rewritten only when the digest changes, so unchanged sources rebuild nothing.
file(GLOB_RECURSE sources ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.hpp)
if(CHECKER_DIR)
  file(GLOB checker ${CHECKER_DIR}/*.cpp ${CHECKER_DIR}/*.hpp)
  list(APPEND sources ${checker})
endif()
list(SORT sources)
set(all "")
foreach(f ${sources})
  file(SHA256 ${f} h)
  string(APPEND all ${h})
endforeach()
string(SHA256 digest "${all}")
string(SUBSTRING ${digest} 0 16 digest)
set(text "#pragma once\n// Generated from the generator's sources; changes with them.\n#define BOOKGEN_SOURCE_DIGEST \"${digest}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
