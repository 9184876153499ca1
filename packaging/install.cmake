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
