# The desktop program's own records: --audio-log lines for a battle start and a button, and
# the settings board's steps kept across a restart in $XDG_CONFIG_HOME/marshguard/settings.ini.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
set(common --headless --seed 1 --clock "2026-03-01 12:00:00")

function(run name)
  execute_process(COMMAND ${PROGRAM} ${common} --data-dir ${WORK}/data-${name} --audio-log ${WORK}/${name}.log ${ARGN}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name}: the program exited with ${rc}: ${err}")
  endif()
  file(READ ${WORK}/${name}.log log)
  set(log "${log}" PARENT_SCOPE)
endfunction()

function(expect_line name pattern)
  if(NOT log MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: no line matching '${pattern}' in the audio log:\n${log}")
  endif()
endfunction()

# The battle of level 1 starts with its music (1) and effect 15 in one frame after loading.
file(WRITE ${WORK}/battle.txt "wait 3\n")
run(battle --level 1 --script ${WORK}/battle.txt)
expect_line(battle "(^|\n)([1-9][0-9]*)\tmusic Sound/1\\.mp3\n[1-9][0-9]*\teffect Sound/15\\.ogg\n")
expect_line(battle "(^|\n)0\tmusic Sound/2\\.mp3\n")  # the menu music from the loading scene

# The title page's start button answers with effect 2.
file(WRITE ${WORK}/button.txt "wait 3\ntap 450 185\nframes 2\n")
run(button --script ${WORK}/button.txt)
expect_line(button "\n[1-9][0-9]*\teffect Sound/2\\.ogg\n")

# With no settings file the steps start at 1 (66.6) and nothing is written until one changes.
if(EXISTS ${WORK}/config/marshguard/settings.ini)
  message(FATAL_ERROR "a run that changed nothing wrote the settings")
endif()

# Pause the battle, open the settings board and step the music switch once: 1 → 2 (99.9).
file(WRITE ${WORK}/settings.txt "wait 4\nkey back\nwait 1\ntap 481 200\nwait 1\ntap 365 345\nwait 0.5\n")
run(change --level 1 --script ${WORK}/settings.txt)
expect_line(change "\n[1-9][0-9]*\tmusic volume 99\\.9\n")
file(READ ${WORK}/config/marshguard/settings.ini ini)
if(NOT ini MATCHES "music=2\n" OR NOT ini MATCHES "effects=1\n")
  message(FATAL_ERROR "the settings file does not hold the new step:\n${ini}")
endif()

# The next start puts the step back right after the game's own start-up set 66.6.
file(WRITE ${WORK}/restart.txt "frames 1\n")
run(restart --script ${WORK}/restart.txt)
expect_line(restart "0\teffect volume 66\\.6\n0\tmusic volume 66\\.6\n0\tmusic Sound/2\\.mp3\n0\tmusic volume 99\\.9\n0\teffect volume 66\\.6\n")
