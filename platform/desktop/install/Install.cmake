# Install rules of the desktop program, in the usual layout for a game: the program in bin/,
# its pictures, sounds and texts in share/marshguard/ (found at ../share/marshguard beside
# the program), the menu entry, the icons drawn by the art generator, the metainfo and the
# manual page made from --help.
include(GNUInstallDirs)
set(MG_APP_ID org.marshguard.MarshGuard)
set(MG_INSTALL_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS marshguard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${MG_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/marshguard
        PATTERN icons EXCLUDE)
install(DIRECTORY ${MG_RESOURCES_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${MG_INSTALL_DIR}/${MG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${MG_INSTALL_DIR}/${MG_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${MG_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${MG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page is the --help text, so it never drifts from the program.
find_program(HELP2MAN help2man)
if(HELP2MAN)
  set(MG_MANPAGE ${CMAKE_BINARY_DIR}/marshguard.6)
  add_custom_command(
    OUTPUT ${MG_MANPAGE}
    COMMAND ${HELP2MAN} --no-info --section 6 --name "defend a house at the edge of a marsh"
            --output ${MG_MANPAGE} $<TARGET_FILE:marshguard>
    DEPENDS marshguard
    COMMENT "Writing the manual page from --help")
  add_custom_target(mg_manpage ALL DEPENDS ${MG_MANPAGE})
  install(FILES ${MG_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(WARNING "help2man not found: no manual page (bash scripts/setup.sh installs it)")
endif()

# The menu entry and the metainfo are checked wherever the checkers are installed
# (scripts/setup.sh installs both).
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  add_test(NAME install_metainfo_is_valid
           COMMAND ${APPSTREAMCLI} validate --no-net ${CMAKE_BINARY_DIR}/${MG_APP_ID}.metainfo.xml)
endif()
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME install_desktop_entry_is_valid
           COMMAND ${DESKTOP_FILE_VALIDATE} ${MG_INSTALL_DIR}/${MG_APP_ID}.desktop)
endif()
