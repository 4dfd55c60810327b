# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The browser build's page: the quiz's own around the canvas, rather than the toolkit's sample shell.
# The page is titled as the window is and holds the window at its size, as the tests' kit describes them.
file(READ ${PROJECT_SOURCE_DIR}/tests/support/quiz.json quiz_facts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/quiz.json)
string(JSON quiz_web_title GET "${quiz_facts}" title)
string(JSON quiz_web_width GET "${quiz_facts}" window width)
string(JSON quiz_web_height GET "${quiz_facts}" window height)

# Installed from the browser, the quiz is named as in a Ukrainian desktop's menu. A phone shows about
# twelve characters under the icon, which the whole name would lose after "Правова ст", so the label there
# is the subject alone.
set(quiz_desktop_entry ${PROJECT_SOURCE_DIR}/data/${QUIZ_APP_ID}.desktop)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quiz_desktop_entry})
file(STRINGS ${quiz_desktop_entry} quiz_app_name ENCODING UTF-8 REGEX "^Name\\[uk\\]=")
file(STRINGS ${quiz_desktop_entry} quiz_app_description ENCODING UTF-8 REGEX "^Comment\\[uk\\]=")
string(REGEX REPLACE "^[^=]*=" "" quiz_app_name "${quiz_app_name}")
set(quiz_app_short_name "Статистика")
string(REGEX REPLACE "^[^=]*=" "" quiz_app_description "${quiz_app_description}")

# The icons a browser installs the site with, drawn from the one picture of the quiz.
find_program(QUIZ_RSVG_CONVERT rsvg-convert REQUIRED)
set(quiz_icon_svg ${PROJECT_SOURCE_DIR}/data/${QUIZ_APP_ID}.svg)
set(quiz_web_icons)
foreach(size 192 512)
    set(icon ${PROJECT_BINARY_DIR}/icon-${size}.png)
    add_custom_command(OUTPUT ${icon}
                       COMMAND ${QUIZ_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${quiz_icon_svg}
                       DEPENDS ${quiz_icon_svg}
                       VERBATIM)
    list(APPEND quiz_web_icons ${icon})
endforeach()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# pigz's -11 packs as zopfli does, 5 % smaller than gzip -9 for the program, in the format every gzip reads.
find_program(QUIZ_PIGZ pigz REQUIRED)
find_program(QUIZ_BROTLI brotli REQUIRED)

# The static site: the page, the program, the toolkit's loader, the licence of the font inside, and what
# installs the site and keeps it for use without a network, each beside its gzip and brotli copies. The
# page is written once the program is linked, as it counts the program's bytes while they arrive, and so
# is the service worker, named by the files.
set(QUIZ_WEB_SITE_DIR ${PROJECT_BINARY_DIR}/site CACHE PATH "Where the build writes the static site")
# Learning platforms take the same quiz as a SCORM 1.2 package, whose schemas scripts/web-scorm.sh fetches.
set(QUIZ_WEB_SCORM_DIR ${PROJECT_BINARY_DIR}/scorm CACHE PATH "Where the build writes the learning platforms' package")
set(QUIZ_WEB_SCORM_TOOLS "" CACHE PATH "The folder scripts/web-scorm.sh prints")
if(NOT EXISTS "${QUIZ_WEB_SCORM_TOOLS}/schemas/imscp_rootv1p1p2.xsd")
    message(FATAL_ERROR "Set QUIZ_WEB_SCORM_TOOLS to the folder scripts/web-scorm.sh prints")
endif()
# What nginx, Apache and Caddy need to serve the site, beside it rather than served with it.
set(QUIZ_WEB_SERVERS_DIR ${PROJECT_BINARY_DIR}/servers CACHE PATH "Where the build writes the web servers' set-ups")
set(QUIZ_WEB_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/screenshots CACHE PATH
    "Where the browser test leaves its pictures of the pages")
set(quiz_site_sources
    ${PROJECT_SOURCE_DIR}/cmake/WriteWebSite.cmake
    ${PROJECT_SOURCE_DIR}/web/arrivaltable.py
    ${PROJECT_SOURCE_DIR}/web/index.html.in
    ${PROJECT_SOURCE_DIR}/web/scorm.js
    ${PROJECT_SOURCE_DIR}/web/imsmanifest.xml.in
    ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest.in
    ${PROJECT_SOURCE_DIR}/web/pinscripts.py
    ${PROJECT_SOURCE_DIR}/web/serversetups.py
    ${PROJECT_SOURCE_DIR}/web/sw.js.in)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/site.stamp
    COMMAND ${CMAKE_COMMAND}
            -DSITE_DIR=${QUIZ_WEB_SITE_DIR}
            -DPROGRAM_DIR=${PROJECT_BINARY_DIR}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DSCORM_DIR=${QUIZ_WEB_SCORM_DIR}
            -DSERVERS_DIR=${QUIZ_WEB_SERVERS_DIR}
            -DSCORM_SCHEMAS=${QUIZ_WEB_SCORM_TOOLS}/schemas
            -DAPP_ID=${QUIZ_APP_ID}
            -DVERSION=${PROJECT_VERSION}
            -DTARGET=legal-statistics-quiz
            -DEXPORT_NAME=$<TARGET_PROPERTY:legal-statistics-quiz,QT_WASM_EXPORT_NAME>
            "-DTITLE=${quiz_web_title}"
            -DWIDTH=${quiz_web_width}
            -DHEIGHT=${quiz_web_height}
            "-DAPP_NAME=${quiz_app_name}"
            "-DAPP_SHORT_NAME=${quiz_app_short_name}"
            "-DAPP_DESCRIPTION=${quiz_app_description}"
            -DFONT_LICENCE=/usr/share/doc/fonts-paratype/copyright
            -DPIGZ=${QUIZ_PIGZ}
            -DBROTLI=${QUIZ_BROTLI}
            -DPYTHON=${Python3_EXECUTABLE}
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteWebSite.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/site.stamp
    DEPENDS legal-statistics-quiz ${quiz_site_sources} ${quiz_web_icons}
    VERBATIM)
add_custom_target(site ALL DEPENDS ${PROJECT_BINARY_DIR}/site.stamp)
