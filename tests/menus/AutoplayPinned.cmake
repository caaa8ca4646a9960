# The bot plays two levels straight from loading, each on a fresh save with a fixed seed and
# clock. Its summary line and the SHA-256 of the 324-byte save it leaves are pinned below.
#
# These values change only on purpose: a change to the balance tables, the level scripts,
# the bot, the order of the seeded draws or the save format. Whoever changes one of those
# updates the values here in the same commit and says why; a pure move or rename of code
# must leave them as they are.
file(REMOVE_RECURSE ${WORK})

set(levels 1 3)
set(summary_1 "autoplay: level 1 win, 57.8 game s, coins 200, shots 41")
set(save_1 "6aade1f836d5234dfe802fcd0545d852121312257291bfdc606d0dcea030899d")
set(summary_3 "autoplay: level 3 win, 68.7 game s, coins 230, shots 56")
set(save_3 "ee96db45f1b7ac0bfc95296482e8e46f1537727aa2f9baf658f86a626db63841")

set(failures "")
foreach(level ${levels})
  set(dir ${WORK}/level${level})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${PROGRAM} --headless --autoplay --level ${level} --seed 5
                          --clock "2026-03-01 12:00:00" --data-dir ${dir}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  string(STRIP "${out}" out)
  message(STATUS "level ${level}: ${out}")
  if(NOT rc EQUAL 0)
    string(APPEND failures "\nlevel ${level} exited with ${rc}, not 0 (a win) ${err}")
  endif()
  if(NOT EXISTS ${dir}/save.dat)
    message(FATAL_ERROR "level ${level} left no save.dat${failures}")
  endif()
  file(SIZE ${dir}/save.dat size)
  if(NOT size EQUAL 324)
    message(FATAL_ERROR "level ${level} left a save of ${size} bytes")
  endif()
  file(SHA256 ${dir}/save.dat hash)
  if(NOT out STREQUAL summary_${level})
    string(APPEND failures "\nlevel ${level} summary:\n  got      '${out}'\n  expected '${summary_${level}}'")
  endif()
  if(NOT hash STREQUAL save_${level})
    string(APPEND failures "\nlevel ${level} save.dat SHA-256:\n  got      ${hash}\n  expected ${save_${level}}")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "the seeded runs left their pinned values:${failures}")
endif()
