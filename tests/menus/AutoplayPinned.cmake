# The bot plays two levels straight from loading, each on a fresh save with a fixed seed and
# clock. Its summary line and the SHA-256 of the 324-byte save it leaves are pinned below.
#
# These values change only on purpose: a change to the balance tables, the level scripts,
# the bot, the order of the seeded draws or the save format. Whoever changes one of those
# updates the values here in the same commit and says why; a pure move or rename of code
# must leave them as they are.
file(REMOVE_RECURSE ${WORK})

set(levels 1 3)
set(summary_1 "autoplay: level 1 win, 58.3 game s, coins 200, shots 40")
set(save_1 "eff2e0a38605dce4877551ce6aefc18f9db28a84fb506209f5d49df1acff43d6")
set(summary_3 "autoplay: level 3 win, 91.6 game s, coins 250, shots 74")
set(save_3 "5346ae4d4b944fbb7a82fd5149b53af8850fe4e62ac7d138395bf54e399a3208")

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
