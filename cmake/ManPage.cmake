# The manual page modora(1), written by help2man from the program's own
# --help and --version, so that it lists exactly the options the program
# takes. Without help2man there is no manual page.
find_program(HELP2MAN_EXECUTABLE help2man)
if(HELP2MAN_EXECUTABLE)
  set(MODORA_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/modora.1)
  set(MODORA_MAN_EXTRA ${PROJECT_SOURCE_DIR}/resources/modora.h2m)
  # Leak checking is off for this run: an instrumented build only documents
  # itself here.
  add_custom_command(OUTPUT ${MODORA_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            ${HELP2MAN_EXECUTABLE} --no-info --section=1 --version-string=${PROJECT_VERSION}
            "--name=scales and fingering patterns on the guitar neck"
            --include=${MODORA_MAN_EXTRA} --output=${MODORA_MAN_PAGE} $<TARGET_FILE:modora>
    DEPENDS modora ${MODORA_MAN_EXTRA}
    COMMENT "Writing the manual page modora.1 from --help"
    VERBATIM)
  add_custom_target(modora_man ALL DEPENDS ${MODORA_MAN_PAGE})
  install(FILES ${MODORA_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
