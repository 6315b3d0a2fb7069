# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the program folder beside the game's executable as the game's setup
# leaves it: the default set's sounds in plimsets/default/ and the built-in
# sets' pictures staged in ttemp/, all copied from assets/.
#
# A file is copied when its asset changes (a stamp records each copy), not
# whenever it is missing: the game's first run moves the staged pictures out
# of ttemp/ into their set folders, and a build folder should then go on
# behaving like an installed game that has had its first run.

set(QUANDRELO_PROGRAM_FOLDER "${PROJECT_BINARY_DIR}")

set(quandrelo_shipped_files)
foreach(sound IN ITEMS block bomb buzz clear highscore lose newgame streak win)
  list(APPEND quandrelo_shipped_files "plimsets/default/${sound}.wav")
endforeach()
foreach(set_prefix IN ITEMS alt bal bng lin str tri)
  list(APPEND quandrelo_shipped_files "ttemp/${set_prefix}back.jpg" "ttemp/${set_prefix}block.bmp")
endforeach()

set(stamp_folder "${PROJECT_BINARY_DIR}/CMakeFiles/program-folder.dir/copied")
file(MAKE_DIRECTORY "${stamp_folder}")
set(stamps)
foreach(relative IN LISTS quandrelo_shipped_files)
  set(asset "${PROJECT_SOURCE_DIR}/assets/${relative}")
  set(target_file "${QUANDRELO_PROGRAM_FOLDER}/${relative}")
  get_filename_component(target_folder "${target_file}" DIRECTORY)
  string(REPLACE "/" "_" stamp_name "${relative}")
  set(stamp "${stamp_folder}/${stamp_name}")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${target_folder}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${asset}" "${target_file}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS "${asset}"
    COMMENT "Placing ${relative} in the program folder"
    VERBATIM)
  list(APPEND stamps "${stamp}")
endforeach()

# The help page the game opens with F1, from help/ in the sources: the
# English help.html and one help.<language>.html for each language it is
# translated into, named as QLocale names the language (pt_BR).
set(QUANDRELO_HELP_LANGUAGES de es fr it pt_BR ru)
set(help_files help.html help.css blocks.png board.png strip-layout.png)
foreach(language IN LISTS QUANDRELO_HELP_LANGUAGES)
  list(APPEND help_files "help.${language}.html")
endforeach()
foreach(help_file IN LISTS help_files)
  set(source "${PROJECT_SOURCE_DIR}/help/${help_file}")
  set(target_file "${QUANDRELO_PROGRAM_FOLDER}/help/${help_file}")
  set(stamp "${stamp_folder}/help_${help_file}")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUANDRELO_PROGRAM_FOLDER}/help"
    COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${target_file}"
    COMMAND "${CMAKE_COMMAND}" -E touch "${stamp}"
    DEPENDS "${source}"
    COMMENT "Placing help/${help_file} in the program folder"
    VERBATIM)
  list(APPEND stamps "${stamp}")
endforeach()

add_custom_target(program-folder DEPENDS ${stamps})
add_dependencies(quandrelo program-folder)

# The list of changes the game offers after an upgrade, kept at the top of
# the source tree where it is edited.
set(changes_list "${PROJECT_SOURCE_DIR}/changes.txt")
add_custom_command(OUTPUT "${QUANDRELO_PROGRAM_FOLDER}/changes.txt"
  COMMAND "${CMAKE_COMMAND}" -E copy "${changes_list}" "${QUANDRELO_PROGRAM_FOLDER}/changes.txt"
  DEPENDS "${changes_list}"
  COMMENT "Placing changes.txt in the program folder"
  VERBATIM)
add_custom_target(program-changes-list DEPENDS "${QUANDRELO_PROGRAM_FOLDER}/changes.txt")
add_dependencies(quandrelo program-changes-list)
