# The program's translations: translations/modora_<lang>.ts are kept in the
# repository and compiled into .qm files at build time, built into the
# program as resources under :/i18n.
#
# After texts were added or changed in the code:
#   cmake --build build --target modora_lupdate
# brings every .ts file up to date with the sources (new texts come in as
# unfinished, texts gone from the code are dropped); translate the unfinished
# ones (Qt Linguist, or by hand) and commit the .ts files.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(MODORA_LANGUAGES de fr es)
set(MODORA_TS_FILES "")
set(MODORA_QM_FILES "")
foreach(lang ${MODORA_LANGUAGES})
  set(ts ${PROJECT_SOURCE_DIR}/translations/modora_${lang}.ts)
  set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/modora_${lang}.qm)
  list(APPEND MODORA_TS_FILES ${ts})
  list(APPEND MODORA_QM_FILES ${qm})
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
    COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
endforeach()
qt_add_resources(modora_app modora_i18n PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
  FILES ${MODORA_QM_FILES})
add_custom_target(modora_lupdate
  COMMAND Qt6::lupdate -silent -no-obsolete -locations none -extensions cpp,h
          ${PROJECT_SOURCE_DIR}/src -ts ${MODORA_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM
  COMMENT "Bringing translations/*.ts up to date with the sources")
