# The browser build's program and its site: BJ_WEB_SITE_DIR (build/web with the web preset)
# receives everything a static file server needs (tools/web/assemble-site lays it out).
set(BJ_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder the web build's site is laid out in")
set(web ${PROJECT_SOURCE_DIR}/tools/web)
set(fonts /usr/share/fonts/truetype/dejavu)
set_target_properties(blackjack PROPERTIES SUFFIX ".js")
target_link_options(blackjack PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  # SDL's audio resumes the page's audio at the first touch and calls the mixer through dynCall.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json
  -lidbfs.js "SHELL:--pre-js ${web}/storage.js"
  # The assets as the installed game has them (cmake/Install.cmake), and the two faces, at
  # the paths the program opens them by.
  "SHELL:--preload-file ${BJ_SOURCE_ASSETS_DIR}@/assets"
  "SHELL:--exclude-file *.py" "SHELL:--exclude-file */Scenes/SampleScene.json"
  "SHELL:--exclude-file */Sprites/Sample" "SHELL:--exclude-file */assets/Icon"
  "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
set_property(TARGET blackjack APPEND PROPERTY LINK_DEPENDS ${web}/storage.js)
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS ${BJ_SOURCE_ASSETS_DIR}/*)
add_custom_command(
  OUTPUT ${BJ_WEB_SITE_DIR}/service-worker.js
  COMMAND ${web}/assemble-site $<TARGET_FILE_DIR:blackjack> ${BJ_WEB_SITE_DIR}
  DEPENDS blackjack ${web}/assemble-site ${web}/index.html ${web}/manifest.webmanifest
          ${web}/service-worker.js ${packed_assets}
  COMMENT "Laying out the web site in ${BJ_WEB_SITE_DIR}")
add_custom_target(web_site ALL DEPENDS ${BJ_WEB_SITE_DIR}/service-worker.js)
