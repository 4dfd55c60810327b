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

# The static site: the page, the program, the toolkit's loader and the licence of the font inside. The
# page is written once the program is linked, as it counts the program's bytes while they arrive.
set(QUIZ_WEB_SITE_DIR ${PROJECT_BINARY_DIR}/site CACHE PATH "Where the build writes the static site")
set(QUIZ_WEB_SCREENSHOT_DIR ${PROJECT_BINARY_DIR}/screenshots CACHE PATH
    "Where the browser test leaves its pictures of the pages")
set(quiz_site_sources
    ${PROJECT_SOURCE_DIR}/cmake/WriteWebSite.cmake
    ${PROJECT_SOURCE_DIR}/web/index.html.in)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/site.stamp
    COMMAND ${CMAKE_COMMAND}
            -DSITE_DIR=${QUIZ_WEB_SITE_DIR}
            -DPROGRAM_DIR=${PROJECT_BINARY_DIR}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DTARGET=legal-statistics-quiz
            "-DTITLE=${quiz_web_title}"
            -DWIDTH=${quiz_web_width}
            -DHEIGHT=${quiz_web_height}
            -DFONT_LICENCE=/usr/share/doc/fonts-paratype/copyright
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteWebSite.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/site.stamp
    DEPENDS legal-statistics-quiz ${quiz_site_sources}
    VERBATIM)
add_custom_target(site ALL DEPENDS ${PROJECT_BINARY_DIR}/site.stamp)
