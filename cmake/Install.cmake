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
#
# The installed program folder is read-only for players: the game then keeps
# their copy of plimsets/ and ttemp/ under $XDG_DATA_HOME/quandrelo/.

set(QUANDRELO_HOMEPAGE "https://quandrelo.example.org" CACHE STRING
    "Web site named in the software centre's description; it serves screenshots/board.png")

set(quandrelo_app_id org.quandrelo.Quandrelo)
set(quandrelo_program_dir lib/quandrelo)
set(quandrelo_icon_sizes 16 24 32 48 64 128 256)

# Qt lives in the system's library folders: the program needs no run path.
set_target_properties(quandrelo PROPERTIES INSTALL_RPATH "")
install(TARGETS quandrelo RUNTIME DESTINATION ${quandrelo_program_dir})
# The analyser reads no file beside itself, so it needs no program folder: it
# goes straight into bin/, where packagers and the PATH expect a command.
set_target_properties(quandrelo-solve PROPERTIES INSTALL_RPATH "")
install(TARGETS quandrelo-solve RUNTIME DESTINATION bin)
# Straight from assets/: the build's own program folder may have had its first run.
install(DIRECTORY assets/plimsets assets/ttemp DESTINATION ${quandrelo_program_dir})
install(DIRECTORY "${QUANDRELO_PROGRAM_FOLDER}/help" DESTINATION ${quandrelo_program_dir} OPTIONAL)
install(FILES "${QUANDRELO_PROGRAM_FOLDER}/changes.txt" DESTINATION ${quandrelo_program_dir} OPTIONAL)

# The launcher names the installed program by its full path, known only once
# the prefix is (`--prefix` may differ from the configured one).
set(quandrelo_desktop_in "${PROJECT_SOURCE_DIR}/packaging/${quandrelo_app_id}.desktop.in")
set(quandrelo_desktop "${PROJECT_BINARY_DIR}/packaging/${quandrelo_app_id}.desktop")
install(CODE "
  set(QUANDRELO_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/bin/quandrelo\")
  configure_file(\"${quandrelo_desktop_in}\" \"${quandrelo_desktop}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"${quandrelo_desktop}\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(CREATE_LINK ../${quandrelo_program_dir}/quandrelo \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quandrelo\" SYMBOLIC)
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quandrelo (link)\")
")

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
