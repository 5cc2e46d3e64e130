# Runs a command and compares the SHA-256 of its standard output with the
# value pinned in a file. Used by CTest as
#   cmake -DPINNED=<file> -DCOMMAND="<program>;<arg>;..." -P CheckDigest.cmake
# A mismatch means the game's behaviour changed: look at the difference, and
# when the change is meant, re-pin with scripts/pin-digest.sh.
if(NOT PINNED OR NOT COMMAND)
  message(FATAL_ERROR "CheckDigest.cmake needs -DPINNED=<file> and -DCOMMAND=<program;args>")
endif()
execute_process(COMMAND ${COMMAND} OUTPUT_VARIABLE output RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "'${COMMAND}' exited with ${rc}")
endif()
string(SHA256 actual "${output}")
file(READ "${PINNED}" pinned)
string(STRIP "${pinned}" pinned)
string(REGEX REPLACE "[ \t].*$" "" pinned "${pinned}")
if(NOT actual STREQUAL pinned)
  message(FATAL_ERROR "The output of '${COMMAND}' changed:\n  pinned ${pinned}\n  now    ${actual}\n"
                      "If the change is meant, re-pin it with scripts/pin-digest.sh")
endif()
message(STATUS "digest ${actual} as pinned")
