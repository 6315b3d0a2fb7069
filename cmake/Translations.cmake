# SPDX-License-Identifier: GPL-3.0-or-later
# The program's texts in other languages: translations/quandrelo_<language>.ts
# in the sources, made into .qm files in the program folder's translations/
# (where the game looks for them, installed or not). The target
# `update_translations` runs lupdate over the windows' sources, which brings
# every .ts file up to date with the English texts in the code.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(QUANDRELO_LANGUAGES de fr es it pt_BR ru)
set(quandrelo_ts_files)
foreach(language IN LISTS QUANDRELO_LANGUAGES)
  list(APPEND quandrelo_ts_files "${PROJECT_SOURCE_DIR}/translations/quandrelo_${language}.ts")
endforeach()
set_source_files_properties(${quandrelo_ts_files} PROPERTIES OUTPUT_LOCATION "${QUANDRELO_PROGRAM_FOLDER}/translations")

# The rules (src/game) hold no text for the player; the server's pages and the
# command-line programs speak English.
set(quandrelo_translated_sources)
foreach(folder IN ITEMS app display look online platform records sets)
  file(GLOB folder_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/src/${folder}/*.h")
  list(APPEND quandrelo_translated_sources ${folder_sources})
endforeach()

qt_add_translations(quandrelo
  TS_FILES ${quandrelo_ts_files}
  SOURCES ${quandrelo_translated_sources}
  INCLUDE_DIRECTORIES "${PROJECT_SOURCE_DIR}/src"
  LUPDATE_OPTIONS -no-obsolete -locations none
  QM_FILES_OUTPUT_VARIABLE quandrelo_qm_files)
install(FILES ${quandrelo_qm_files} DESTINATION ${quandrelo_program_dir}/translations)
