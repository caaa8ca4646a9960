# A new player's first three battles through the real program: the bot starts level 1 from
# the title page, then goes back through the map, the newest level's button and its
# selection popup for levels 2 and 3. All three must be won and the save must end at
# levelReached 4, with the selection's choice (no extra gun) written by the battle button.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

include(${CMAKE_CURRENT_LIST_DIR}/../support/SaveFields.cmake)

execute_process(COMMAND ${PROGRAM} --headless --autoplay --autoplay-levels 3 --seed 9
                        --clock "2026-03-01 12:00:00" --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
string(STRIP "${out}" out)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run exited with ${rc}, not 0 (three wins): ${out} ${err}")
endif()
string(REPLACE "\n" ";" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected one summary line per battle and the campaign's, got ${count}:\n${out}")
endif()
list(POP_BACK lines campaign)
if(NOT campaign MATCHES "^autoplay: campaign 3 battles, 3 won, 0 lost, highest level 3, reached 4, ")
  message(FATAL_ERROR "unexpected campaign line '${campaign}'")
endif()
set(level 1)
foreach(line ${lines})
  if(NOT line MATCHES "^autoplay: level ${level} win, [0-9.]+ game s, coins [0-9]+, shots [1-9][0-9]*$")
    message(FATAL_ERROR "battle ${level}: unexpected line '${line}'")
  endif()
  math(EXPR level "${level} + 1")
endforeach()

set(save ${WORK}/data/save.dat)
expect_whole_save(${save})
int_at(${save} 284 reached)
if(NOT reached EQUAL 4)
  message(FATAL_ERROR "levelReached is ${reached}, not 4")
endif()
int_at(${save} 256 weaponEquip)
if(NOT weaponEquip EQUAL 100)
  message(FATAL_ERROR "weaponEquip is ${weaponEquip}, not 100 (two empty slots)")
endif()
