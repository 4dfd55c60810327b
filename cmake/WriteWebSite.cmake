# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Run by the build (cmake -P) once the program is linked: writes the static site into SITE_DIR from the
# program in PROGRAM_DIR, the page's template in SOURCE_DIR/web and the facts Web.cmake hands over, what
# web servers need to serve it into SERVERS_DIR, and the same quiz as a SCORM 1.2 package for learning
# platforms into SCORM_DIR.

# A server with static compression sends these copies to the browsers that take them.
function(pack file)
    execute_process(COMMAND ${PIGZ} -11 -n -k -f ${SITE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${BROTLI} -q 11 -k -f ${SITE_DIR}/${file} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR})
foreach(file ${PROGRAM_DIR}/${TARGET}.js ${PROGRAM_DIR}/${TARGET}.wasm ${PROGRAM_DIR}/qtloader.js
             ${SOURCE_DIR}/web/scorm.js)
    file(COPY ${file} DESTINATION ${SITE_DIR})
endforeach()
file(COPY_FILE ${FONT_LICENCE} ${SITE_DIR}/PT-Sans-LICENSE.txt)
# What a platform's package shares with the site; the rest makes the site an app that plays offline.
file(GLOB package_files RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
foreach(file icon-192.png icon-512.png)
    file(COPY ${PROGRAM_DIR}/${file} DESTINATION ${SITE_DIR})
endforeach()

set(QUIZ_WEB_TITLE "${TITLE}")
set(QUIZ_WEB_WIDTH ${WIDTH})
set(QUIZ_WEB_HEIGHT ${HEIGHT})
set(QUIZ_WEB_TARGET ${TARGET})
set(QUIZ_WEB_EXPORT_NAME ${EXPORT_NAME})
set(QUIZ_WEB_APP_DESCRIPTION "${APP_DESCRIPTION}")
set(QUIZ_WEB_PROGRAM ${TARGET}.wasm)
file(SIZE ${SITE_DIR}/${QUIZ_WEB_PROGRAM} QUIZ_WEB_PROGRAM_BYTES)
set(QUIZ_WEB_APP_LINKS "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"icon\" href=\"icon-192.png\">")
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

file(REMOVE_RECURSE ${SERVERS_DIR})
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/web/serversetups.py ${SITE_DIR} ${SERVERS_DIR} COMMAND_ERROR_IS_FATAL ANY)

# The package: the site's page without the app's links, beside the files it shares with the site, the
# manifest that lists them all, and the schemas the manifest names, as the format wants them inside.
# A platform sends files as they are stored, so the package holds the program packed, which its page
# unpacks as it arrives.
set(package_dir ${PROGRAM_DIR}/scorm-package)
file(REMOVE_RECURSE ${package_dir})
file(MAKE_DIRECTORY ${package_dir})
list(TRANSFORM package_files REPLACE "^${TARGET}\\.wasm$" "${TARGET}.wasm.gz")
foreach(file ${package_files})
    file(COPY ${SITE_DIR}/${file} DESTINATION ${package_dir})
endforeach()
set(QUIZ_WEB_APP_LINKS "")
set(QUIZ_WEB_PROGRAM ${TARGET}.wasm.gz)
file(SIZE ${SITE_DIR}/${QUIZ_WEB_PROGRAM} QUIZ_WEB_PROGRAM_BYTES)
configure_file(${SOURCE_DIR}/web/index.html.in ${package_dir}/index.html @ONLY)
execute_process(COMMAND ${PYTHON} ${SOURCE_DIR}/web/pinscripts.py ${package_dir}/index.html COMMAND_ERROR_IS_FATAL ANY)
file(GLOB schemas ${SCORM_SCHEMAS}/*.xsd)
file(COPY ${schemas} DESTINATION ${package_dir})
list(APPEND package_files index.html)
list(SORT package_files)
set(QUIZ_SCORM_FILES "")
foreach(file ${package_files})
    string(APPEND QUIZ_SCORM_FILES "      <file href=\"${file}\"/>\n")
endforeach()
set(QUIZ_SCORM_IDENTIFIER ${APP_ID}-${VERSION})
set(QUIZ_SCORM_VERSION ${VERSION})
configure_file(${SOURCE_DIR}/web/imsmanifest.xml.in ${package_dir}/imsmanifest.xml @ONLY)
file(GLOB zipped RELATIVE ${package_dir} ${package_dir}/*)
list(SORT zipped)
file(REMOVE_RECURSE ${SCORM_DIR})
file(MAKE_DIRECTORY ${SCORM_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${SCORM_DIR}/${TARGET}-${VERSION}-scorm12.zip --format=zip
                        --mtime=2026-01-01 -- ${zipped}
                WORKING_DIRECTORY ${package_dir} COMMAND_ERROR_IS_FATAL ANY)
