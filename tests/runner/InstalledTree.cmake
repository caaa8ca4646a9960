# Installs the build into a temporary prefix and starts the installed program from its own
# bin folder, elsewhere than the build: it must find every resource in ../share/marshguard.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)
set(ENV{XDG_CONFIG_HOME} ${WORK}/config)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected bin/marshguard share/marshguard/Strings.xml share/marshguard/game.plist
    share/marshguard/fonts/DejaVuSans.ttf share/marshguard/Sound/1.mp3 share/marshguard/WindowIcon.png
    share/applications/org.marshguard.MarshGuard.desktop share/metainfo/org.marshguard.MarshGuard.metainfo.xml)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/marshguard.png)
endforeach()
if(MANPAGE)
  list(APPEND expected share/man/man6/marshguard.6)
endif()
foreach(f ${expected})
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "the installed tree lacks ${f}")
  endif()
endforeach()
if(EXISTS ${WORK}/prefix/share/marshguard/icons)
  message(FATAL_ERROR "the menu icons belong in share/icons, not among the game's resources")
endif()

execute_process(COMMAND ${WORK}/prefix/bin/marshguard --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT version MATCHES "^marshguard [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "--version gave ${rc}: '${version}'")
endif()

file(WRITE ${WORK}/title.txt "wait 3\ndump ${WORK}/title.json\n")
execute_process(COMMAND ${WORK}/prefix/bin/marshguard --headless --strict-assets --seed 2 --data-dir ${WORK}/data
                        --script ${WORK}/title.txt
                WORKING_DIRECTORY ${WORK}/elsewhere RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed program exited with ${rc}: ${err}")
endif()
file(READ ${WORK}/title.json title)
string(JSON page GET "${title}" scenes 0 children 0 class)
if(NOT page STREQUAL "Page")
  message(FATAL_ERROR "the installed program shows ${page}, not the title page")
endif()
