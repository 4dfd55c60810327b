# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Run by the build (cmake -P) once the program is linked: writes the static site into SITE_DIR from the
# program in PROGRAM_DIR, the page's template in SOURCE_DIR/web and the facts Web.cmake hands over.

# A server with static compression sends these copies to the browsers that take them.
function(pack file)
    execute_process(COMMAND ${GZIP} -9 -n -k -f ${SITE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${SITE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
foreach(file ${TARGET}.js ${TARGET}.wasm qtloader.js icon-192.png icon-512.png)
    file(COPY ${PROGRAM_DIR}/${file} DESTINATION ${SITE_DIR})
endforeach()
file(COPY_FILE ${FONT_LICENCE} ${SITE_DIR}/PT-Sans-LICENSE.txt)

set(QUIZ_WEB_TITLE "${TITLE}")
set(QUIZ_WEB_WIDTH ${WIDTH})
set(QUIZ_WEB_HEIGHT ${HEIGHT})
set(QUIZ_WEB_TARGET ${TARGET})
set(QUIZ_WEB_EXPORT_NAME ${EXPORT_NAME})
set(QUIZ_WEB_APP_DESCRIPTION "${APP_DESCRIPTION}")
file(SIZE ${SITE_DIR}/${TARGET}.wasm QUIZ_WEB_WASM_BYTES)
# The page counts the program's bytes as they arrive unpacked, and turns them into the share of the packed
# copy the server sends.
pack(${TARGET}.wasm)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/web/arrivaltable.py ${SITE_DIR}/${TARGET}.wasm
                OUTPUT_VARIABLE QUIZ_WEB_WASM_ARRIVAL OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${SOURCE_DIR}/web/index.html.in ${SITE_DIR}/index.html @ONLY)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/web/pinscripts.py ${SITE_DIR}/index.html COMMAND_ERROR_IS_FATAL ANY)

set(QUIZ_WEB_APP_NAME "${APP_NAME}")
set(QUIZ_WEB_APP_SHORT_NAME "${APP_SHORT_NAME}")
configure_file(${SOURCE_DIR}/web/manifest.webmanifest.in ${SITE_DIR}/manifest.webmanifest @ONLY)

# The service worker keeps every file of the site, the page by the folder's own address, which is how it
# was fetched.
file(GLOB site_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(FILTER site_files EXCLUDE REGEX "\\.(gz|br)$")
list(SORT site_files)
set(digests)
set(QUIZ_WEB_CACHED_FILES "'./'")
foreach(file ${site_files})
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests "${digest} ${file}\n")
    if(NOT file STREQUAL "index.html")
        string(APPEND QUIZ_WEB_CACHED_FILES ", '${file}'")
    endif()
endforeach()
string(SHA256 QUIZ_WEB_SITE_HASH "${digests}")
string(SUBSTRING ${QUIZ_WEB_SITE_HASH} 0 16 QUIZ_WEB_SITE_HASH)
configure_file(${SOURCE_DIR}/web/sw.js.in ${SITE_DIR}/sw.js @ONLY)

foreach(file ${site_files} sw.js)
    if(NOT file STREQUAL "${TARGET}.wasm")
        pack(${file})
    endif()
endforeach()
