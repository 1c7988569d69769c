# Runs while installing, since only then is the prefix known. The entry names the program by its full path: a desktop
# session's PATH often lacks the prefix.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/zandorell")
# Only where it must be, because xdg-open does not understand quotes.
if(program MATCHES " ")
  set(program "\"${program}\"")
endif()

set(menu "${prefix}/share/applications")
message(STATUS "Installing: $ENV{DESTDIR}${menu}/zandorell.desktop")
configure_file("${CMAKE_CURRENT_LIST_DIR}/zandorell.desktop.in" "$ENV{DESTDIR}${menu}/zandorell.desktop" @ONLY
               NO_SOURCE_PERMISSIONS)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${menu}/zandorell.desktop")

# Tells the desktop who opens the game's links. For a package, dpkg does that.
find_program(UPDATE_MENU update-desktop-database)
if(UPDATE_MENU AND "$ENV{DESTDIR}" STREQUAL "")
  execute_process(COMMAND "${UPDATE_MENU}" "${menu}")
endif()
