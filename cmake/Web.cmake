# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The browser build's page: the quiz's own around the canvas, rather than the toolkit's sample shell.
# The page is titled as the window is and holds the window at its size, as the tests' kit describes them.
file(READ ${PROJECT_SOURCE_DIR}/tests/support/quiz.json quiz_facts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/quiz.json)
string(JSON QUIZ_WEB_TITLE GET "${quiz_facts}" title)
string(JSON QUIZ_WEB_WIDTH GET "${quiz_facts}" window width)
string(JSON QUIZ_WEB_HEIGHT GET "${quiz_facts}" window height)

set(QUIZ_WEB_TARGET legal-statistics-quiz)
configure_file(web/index.html.in index.html @ONLY)

# The static site: the page, the program, the toolkit's loader and the licence of the font inside.
set(QUIZ_WEB_SITE_DIR ${PROJECT_BINARY_DIR}/site CACHE PATH "Where the build writes the static site")
set(QUIZ_WEB_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/screenshots CACHE PATH
    "Where the browser test leaves its pictures of the pages")
set(quiz_site_files
    ${PROJECT_BINARY_DIR}/index.html
    ${PROJECT_BINARY_DIR}/legal-statistics-quiz.js
    ${PROJECT_BINARY_DIR}/legal-statistics-quiz.wasm
    ${PROJECT_BINARY_DIR}/qtloader.js)
add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIZ_WEB_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUIZ_WEB_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${quiz_site_files} ${QUIZ_WEB_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-paratype/copyright ${QUIZ_WEB_SITE_DIR}/PT-Sans-LICENSE.txt
    DEPENDS legal-statistics-quiz
    VERBATIM)
