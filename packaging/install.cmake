# Where everything goes under the install prefix. The program reads its wave
# files and help beside its own executable, so they share lib/pintora; the
# `pintora` command in bin starts it in the user's drawings folder.
set(PINTORA_PROGRAM_INSTALL_DIR lib/pintora)
set(PINTORA_APP_ID org.pintora.Pintora)
set(PINTORA_HOMEPAGE "https://pintora.example"
    CACHE STRING "The project's home page, named in the AppStream metainfo")
set(PINTORA_SCREENSHOTS_URL "${PINTORA_HOMEPAGE}/screenshots"
    CACHE STRING "Where the published copies of docs/*.png are, for software centres")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(PROGRAMS ${packaging}/pintora.sh DESTINATION bin RENAME pintora)
install(PROGRAMS ${packaging}/start-in-drawings.sh
    DESTINATION ${PINTORA_PROGRAM_INSTALL_DIR} RENAME start-in-drawings)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/drawings/ DESTINATION share/pintora/drawings
    OPTIONAL FILES_MATCHING REGEX "\\.[Pp][Tt][Nn]$")

install(FILES ${packaging}/${PINTORA_APP_ID}.desktop DESTINATION share/applications)
configure_file(${packaging}/${PINTORA_APP_ID}.metainfo.xml.in
    ${PROJECT_BINARY_DIR}/packaging/${PINTORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${PINTORA_APP_ID}.metainfo.xml
    DESTINATION share/metainfo)
install(DIRECTORY ${packaging}/icons/hicolor DESTINATION share/icons)
install(FILES ${packaging}/pintora-mime.xml DESTINATION share/mime/packages RENAME pintora.xml)
install(FILES ${packaging}/pintora.thumbnailer DESTINATION share/thumbnailers)

# What Debian asks of every package: the licence terms, the changelog and a
# manual page per command. dpkg wants the last two compressed with gzip -9 and
# no name or time inside, so that the same sources give the same package.
set(PINTORA_DOC_DIR share/doc/pintora)
install(FILES ${packaging}/copyright DESTINATION ${PINTORA_DOC_DIR})
set(compressed_docs)
foreach(source changelog pintora.1 pintora-thumbnailer.1)
  set(plain ${PROJECT_BINARY_DIR}/packaging/${source})
  add_custom_command(OUTPUT ${plain}.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${packaging}/${source} ${plain}
      COMMAND gzip -9 -n -f ${plain}
      DEPENDS ${packaging}/${source} VERBATIM)
  list(APPEND compressed_docs ${plain}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${PINTORA_DOC_DIR})
install(FILES ${PROJECT_BINARY_DIR}/packaging/pintora.1.gz
    ${PROJECT_BINARY_DIR}/packaging/pintora-thumbnailer.1.gz DESTINATION share/man/man1)
