# --frame-stats: a headless run through loading into the title page writes one line per frame
# with five whole numbers after the frame number, and the start-up milestones in their order.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
file(WRITE ${WORK}/script.txt "wait 2.5\nframes 3\n")
execute_process(COMMAND ${PROGRAM} --headless --seed 1 --data-dir ${WORK}/data --frame-stats ${WORK}/stats.txt
                        --script ${WORK}/script.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the program exited with ${rc}: ${err}")
endif()
file(STRINGS ${WORK}/stats.txt lines)

set(frames 0)
set(milestones "")
set(previous 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^frame\t([0-9]+)\t[0-9]+\t[0-9]+\t[0-9]+\t[0-9]+\t([0-9]+)$")
    # Frame numbers rise by one: every stepped frame of the script is drawn and written.
    math(EXPR expected "${previous} + 1")
    if(NOT CMAKE_MATCH_1 EQUAL expected)
      message(FATAL_ERROR "frame ${CMAKE_MATCH_1} follows frame ${previous}")
    endif()
    set(previous ${CMAKE_MATCH_1})
    if(CMAKE_MATCH_2 EQUAL 0)
      message(FATAL_ERROR "a frame drew no batch: ${line}")
    endif()
    math(EXPR frames "${frames} + 1")
  elseif(line MATCHES "^milestone\t[0-9]+\\.[0-9]\t[0-9]+\t(.+)$")
    list(APPEND milestones "${CMAKE_MATCH_1}")
  else()
    message(FATAL_ERROR "a line of neither shape: '${line}'")
  endif()
endforeach()

# 2.5 s at 60 steps a second, then 3 more.
if(NOT frames EQUAL 153)
  message(FATAL_ERROR "${frames} frame lines, not 153")
endif()
set(expected "loading start;sheet loaded game.plist;sheet loaded Stage.plist;sheet loaded shop.plist;sheet loaded newYearUpdate.plist;title page shown")
if(NOT milestones STREQUAL expected)
  message(FATAL_ERROR "milestones:\n${milestones}\nexpected:\n${expected}")
endif()
