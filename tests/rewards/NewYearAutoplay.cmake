# The bot plays the New Year battle on a fresh save and slashes through its reward round hard
# enough for the most the round pays: 7 × 80 coins and 14 bags, on top of the battle's coins.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

include(${CMAKE_CURRENT_LIST_DIR}/../support/SaveFields.cmake)

execute_process(COMMAND ${PROGRAM} --headless --autoplay --level -1 --seed 3 --clock "2026-03-01 12:00:00"
                        --data-dir ${WORK}/data
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
string(STRIP "${out}" out)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the bot did not win the New Year battle (exit ${rc}): ${out} ${err}")
endif()
if(NOT out MATCHES "^autoplay: level -1 win, [0-9.]+ game s, coins ([0-9]+), shots [0-9]+$")
  message(FATAL_ERROR "unexpected summary '${out}'")
endif()
set(paid ${CMAKE_MATCH_1})
if(paid LESS 560)
  message(FATAL_ERROR "the board paid ${paid} coins: the round paid less than its most")
endif()
expect_whole_save(${WORK}/data/save.dat)
# A fresh save starts with 250 coins and 15 bags.
int_at(${WORK}/data/save.dat 248 coins)
int_at(${WORK}/data/save.dat 320 bags)
math(EXPR earned "${coins} - 250")
math(EXPR bagsEarned "${bags} - 15")
if(NOT earned EQUAL paid OR NOT bagsEarned EQUAL 14)
  message(FATAL_ERROR "the save holds ${earned} more coins and ${bagsEarned} more bags, not ${paid} and 14")
endif()
