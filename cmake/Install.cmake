# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install <build> --prefix P` lays the game out as a desktop program:
#
#   P/lib/quandrelo/       the program folder: the executable, plimsets/default/,
#                          ttemp/ (the built-in sets as the first run expects
#                          them), help/ and changes.txt
#   P/bin/quandrelo        a link to the executable, for the PATH
#   P/bin/quandrelo-solve  the command-line analyser
#   P/share/applications/  the launcher entry
#   P/share/icons/hicolor/ the icon, drawn from the built-in block strip
#   P/share/metainfo/      the software centre's description
#   P/share/man/man6/      the manual pages of the game and the analyser
#
# A distribution moves the commands and the program folder with
# QUANDRELO_INSTALL_BINDIR and QUANDRELO_INSTALL_PROGRAMDIR (debian/rules puts
# them in games/ and lib/games/quandrelo/, as Debian's games are laid out).
#
# The installed program folder is read-only for players: the game then keeps
# their copy of plimsets/ and ttemp/ under $XDG_DATA_HOME/quandrelo/.

# The project has no web site of its own: the description names one, with
# its screenshot, only when a packager gives one that serves screenshots/board.png.
set(QUANDRELO_HOMEPAGE "" CACHE STRING
    "Web site named in the software centre's description; it must serve screenshots/board.png")
set(QUANDRELO_INSTALL_BINDIR bin CACHE STRING "Folder below the prefix for the commands quandrelo and quandrelo-solve")
set(QUANDRELO_INSTALL_PROGRAMDIR lib/quandrelo CACHE STRING "Folder below the prefix for the game's program folder")
include(GNUInstallDirs)

set(quandrelo_app_id org.quandrelo.Quandrelo)
set(quandrelo_bin_dir "${QUANDRELO_INSTALL_BINDIR}")
set(quandrelo_program_dir "${QUANDRELO_INSTALL_PROGRAMDIR}")
# The link in the commands' folder leads to the program folder by a relative path,
# so that a staged tree (DESTDIR) or a moved prefix still holds together.
file(RELATIVE_PATH quandrelo_link_target "/prefix/${quandrelo_bin_dir}" "/prefix/${quandrelo_program_dir}/quandrelo")
set(quandrelo_icon_sizes 16 24 32 48 64 128 256)

# Qt lives in the system's library folders: the program needs no run path.
set_target_properties(quandrelo PROPERTIES INSTALL_RPATH "")
install(TARGETS quandrelo RUNTIME DESTINATION ${quandrelo_program_dir})
# The analyser reads no file beside itself, so it needs no program folder: it
# goes straight beside the game's link, where packagers and the PATH expect a command.
set_target_properties(quandrelo-solve PROPERTIES INSTALL_RPATH "")
install(TARGETS quandrelo-solve RUNTIME DESTINATION ${quandrelo_bin_dir})
# Straight from assets/: the build's own program folder may have had its first run.
install(DIRECTORY assets/plimsets assets/ttemp DESTINATION ${quandrelo_program_dir})
install(DIRECTORY "${QUANDRELO_PROGRAM_FOLDER}/help" DESTINATION ${quandrelo_program_dir} OPTIONAL)
install(FILES "${QUANDRELO_PROGRAM_FOLDER}/changes.txt" DESTINATION ${quandrelo_program_dir} OPTIONAL)

# The launcher names the installed program by its full path, known only once
# the prefix is (`--prefix` may differ from the configured one).
set(quandrelo_desktop_in "${PROJECT_SOURCE_DIR}/packaging/${quandrelo_app_id}.desktop.in")
set(quandrelo_desktop "${PROJECT_BINARY_DIR}/packaging/${quandrelo_app_id}.desktop")
install(CODE "
  set(QUANDRELO_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${quandrelo_bin_dir}/quandrelo\")
  configure_file(\"${quandrelo_desktop_in}\" \"${quandrelo_desktop}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"${quandrelo_desktop}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${quandrelo_bin_dir}\")
  file(CREATE_LINK ${quandrelo_link_target} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${quandrelo_bin_dir}/quandrelo\" SYMBOLIC)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${quandrelo_bin_dir}/quandrelo (link)\")
")

# The metainfo's release is the project's VERSION and QUANDRELO_RELEASE_DATE,
# both set at the top of CMakeLists.txt.
set(QUANDRELO_METAINFO_WEB "")
if(QUANDRELO_HOMEPAGE)
  set(QUANDRELO_METAINFO_WEB "
  <url type=\"homepage\">${QUANDRELO_HOMEPAGE}</url>
  <screenshots>
    <screenshot type=\"default\">
      <caption>A game on the medium board</caption>
      <image>${QUANDRELO_HOMEPAGE}/screenshots/board.png</image>
    </screenshot>
  </screenshots>")
endif()
configure_file(packaging/${quandrelo_app_id}.metainfo.xml.in
               "${PROJECT_BINARY_DIR}/packaging/${quandrelo_app_id}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/packaging/${quandrelo_app_id}.metainfo.xml" DESTINATION share/metainfo)

# The icons are drawn at build time, so a change to the strip shows in them.
add_subdirectory(tools/make-icons)
set(quandrelo_icon_dir "${PROJECT_BINARY_DIR}/icons")
set(quandrelo_icon_files)
foreach(size IN LISTS quandrelo_icon_sizes)
  list(APPEND quandrelo_icon_files "${quandrelo_icon_dir}/${size}x${size}/apps/${quandrelo_app_id}.png")
endforeach()
# A sanitizer build must not fail here over what Qt keeps until the process ends.
add_custom_command(OUTPUT ${quandrelo_icon_files}
  COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:make-icons> "${PROJECT_SOURCE_DIR}/assets/default-blocks.bmp" "${quandrelo_icon_dir}" ${quandrelo_icon_sizes}
  DEPENDS make-icons "${PROJECT_SOURCE_DIR}/assets/default-blocks.bmp"
  COMMENT "Drawing the launcher icon"
  VERBATIM)
add_custom_target(launcher-icons ALL DEPENDS ${quandrelo_icon_files})
foreach(size IN LISTS quandrelo_icon_sizes)
  install(FILES "${quandrelo_icon_dir}/${size}x${size}/apps/${quandrelo_app_id}.png"
          DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual pages carry the version and release date of CMakeLists.txt.
foreach(page IN ITEMS quandrelo.6 quandrelo-solve.6)
  configure_file(docs/man/${page}.in "${PROJECT_BINARY_DIR}/man/${page}" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/man/${page}" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
