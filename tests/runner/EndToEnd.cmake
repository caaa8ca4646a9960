# Runs the program headless with a small script and checks what it leaves behind.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/script.txt "wait 1\ntap 480 320\ndump ${WORK}/dump.json\nshot ${WORK}/shot.png\n")
execute_process(COMMAND ${PROGRAM} --headless --seed 1 --clock "2026-03-01 12:00:00" --data-dir ${WORK}/data
                        --script ${WORK}/script.txt
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the program exited with ${rc}: ${err}")
endif()
file(READ ${WORK}/dump.json dump)
string(JSON scenes LENGTH "${dump}" scenes)
if(scenes LESS 1)
  message(FATAL_ERROR "the dump has no scene: ${dump}")
endif()
string(JSON width GET "${dump}" scenes 0 w)
if(NOT width EQUAL 960)
  message(FATAL_ERROR "the scene is ${width} wide, not 960")
endif()
file(READ ${WORK}/shot.png header LIMIT 24 HEX)
# PNG signature, then the IHDR width 960 (0x3c0) and height 640 (0x280).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452000003c000000280")
  message(FATAL_ERROR "shot.png is not a 960 x 640 PNG: ${header}")
endif()
# Bad input is refused with exit code 2.
execute_process(COMMAND ${PROGRAM} --headless --no-such-option RESULT_VARIABLE rc2 ERROR_QUIET)
if(NOT rc2 EQUAL 2)
  message(FATAL_ERROR "an unknown option gave ${rc2}, not 2")
endif()
# From a fresh save the loading scene hands over to the title page, and no picture, sound or
# text asked for on the way is missing.
file(WRITE ${WORK}/title.txt "wait 3\ndump ${WORK}/title.json\nshot ${WORK}/title.png\n")
execute_process(COMMAND ${PROGRAM} --headless --strict-assets --seed 2 --clock "2026-03-01 12:00:00"
                        --data-dir ${WORK}/fresh --script ${WORK}/title.txt
                RESULT_VARIABLE rc3 ERROR_VARIABLE err3)
if(NOT rc3 EQUAL 0)
  message(FATAL_ERROR "the title page run exited with ${rc3}: ${err3}")
endif()
file(READ ${WORK}/title.json title)
string(JSON page GET "${title}" scenes 0 children 0 class)
if(NOT page STREQUAL "Page")
  message(FATAL_ERROR "after loading the scene shows ${page}, not the title page")
endif()
file(SIZE ${WORK}/fresh/save.dat saveSize)
if(NOT saveSize EQUAL 324)
  message(FATAL_ERROR "the new save is ${saveSize} bytes, not 324")
endif()
