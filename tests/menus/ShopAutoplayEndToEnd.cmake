# From a fresh save the bot plays six battles through the title page, the map, the selection,
# the battle, the result board and the shop: the first win of level 1 leads into the shop's
# guide, and later visits spend coins. Levels 1 to 5 must be won, the shop visited and
# something bought, and the save must show it. The seed is one with which the bot, spending
# its big bomb in level 1's tutorial, wins every one of the six (of seeds 1..12, nine win
# levels 1 to 5 and four win all six).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

include(${CMAKE_CURRENT_LIST_DIR}/../support/SaveFields.cmake)

execute_process(COMMAND ${PROGRAM} --headless --autoplay --autoplay-levels 6 --seed 2
                        --clock "2026-03-01 12:00:00" --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1200)
string(STRIP "${out}" out)
message(STATUS "${out}")
string(REPLACE "\n" ";" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "expected six battle lines and the campaign's, got ${count} (rc ${rc}):\n${out}\n${err}")
endif()
foreach(level 1 2 3 4 5)
  math(EXPR index "${level} - 1")
  list(GET lines ${index} line)
  if(NOT line MATCHES "^autoplay: level ${level} win, ")
    message(FATAL_ERROR "battle ${level} was not a win of level ${level}: '${line}'")
  endif()
endforeach()
list(GET lines 6 campaign)
if(NOT campaign MATCHES "^autoplay: campaign 6 battles, ([0-9]+) won, [0-9]+ lost, highest level ([0-9]+), reached ([0-9]+), [0-9.]+ game h, [0-9.]+ wall s, ([0-9]+) shop visits, ([0-9]+) purchases$")
  message(FATAL_ERROR "unexpected campaign line '${campaign}'")
endif()
if(CMAKE_MATCH_2 LESS 5 OR CMAKE_MATCH_4 LESS 2 OR CMAKE_MATCH_5 LESS 1)
  message(FATAL_ERROR "the bot stopped short of level 5, or never shopped: '${campaign}'")
endif()

set(save ${WORK}/data/save.dat)
expect_whole_save(${save})
# The guide's upgrade and the bot's purchases: the shotgun is above level 1.
int_at(${save} 160 shotgunLevel)
if(shotgunLevel LESS 2)
  message(FATAL_ERROR "the shotgun is at level ${shotgunLevel}: nothing was bought")
endif()
int_at(${save} 284 reached)
if(reached LESS 6)
  message(FATAL_ERROR "levelReached is ${reached}, not 6 or more")
endif()
