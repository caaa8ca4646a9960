# Runs the layer check on a tree with one forbidden include (data/ including the battle's
# Game.h): it must fail with exit code 1 and name the file, its line and the rule.
#   cmake -DSCRIPT=check-layers.sh -DTREE=planted -P LayersPlanted.cmake
execute_process(COMMAND bash ${SCRIPT} ${TREE} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
  message(FATAL_ERROR "check-layers exited with ${code}, not 1\n${out}${err}")
endif()
set(expected "data/Planted.cpp:4: data/ must not include battle/Game.h")
string(FIND "${out}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "check-layers did not report '${expected}':\n${out}")
endif()
string(REGEX MATCHALL "must not include" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "check-layers reported ${count} forbidden includes, not 1:\n${out}")
endif()
