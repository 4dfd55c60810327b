# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Run by the build (cmake -P) once the program is linked: writes the static site into SITE_DIR from the
# program in PROGRAM_DIR, the page's template in SOURCE_DIR/web and the facts Web.cmake hands over.
file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
foreach(file ${TARGET}.js ${TARGET}.wasm qtloader.js)
    file(COPY ${PROGRAM_DIR}/${file} DESTINATION ${SITE_DIR})
endforeach()
file(COPY_FILE ${FONT_LICENCE} ${SITE_DIR}/PT-Sans-LICENSE.txt)

set(QUIZ_WEB_TITLE "${TITLE}")
set(QUIZ_WEB_WIDTH ${WIDTH})
set(QUIZ_WEB_HEIGHT ${HEIGHT})
set(QUIZ_WEB_TARGET ${TARGET})
file(SIZE ${SITE_DIR}/${TARGET}.js QUIZ_WEB_JS_BYTES)
file(SIZE ${SITE_DIR}/${TARGET}.wasm QUIZ_WEB_WASM_BYTES)
configure_file(${SOURCE_DIR}/web/index.html.in ${SITE_DIR}/index.html @ONLY)
