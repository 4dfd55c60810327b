# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The browser build. The toolkit for WebAssembly sees no system fonts, so PT Sans is built into the
# program; and the page around the canvas is the quiz's own rather than the toolkit's sample shell.
set(QUIZ_WEB_FONT_DIR /usr/share/fonts/truetype/paratype CACHE PATH "Folder holding PT Sans (PTS55F.ttf, PTS75F.ttf)")
# The page is titled as the window is and holds the window at its size, as the tests' kit describes them.
file(READ ${PROJECT_SOURCE_DIR}/tests/support/quiz.json quiz_facts)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/quiz.json)
string(JSON QUIZ_WEB_TITLE GET "${quiz_facts}" title)
string(JSON QUIZ_WEB_WIDTH GET "${quiz_facts}" window width)
string(JSON QUIZ_WEB_HEIGHT GET "${quiz_facts}" window height)

target_sources(quiz PRIVATE src/bundledfonts.cpp src/bundledfonts.h)
# The toolkit here has no zstd, which the host's rcc would otherwise choose.
qt_add_resources(legal-statistics-quiz bundledfonts
    PREFIX /fonts
    BASE ${QUIZ_WEB_FONT_DIR}
    OPTIONS --compress-algo zlib
    FILES ${QUIZ_WEB_FONT_DIR}/PTS55F.ttf ${QUIZ_WEB_FONT_DIR}/PTS75F.ttf)

# The smallest code the optimiser can make: it is the most of what a student downloads.
target_link_options(legal-statistics-quiz PRIVATE -Oz)
qt_finalize_target(legal-statistics-quiz)

set(QUIZ_WEB_TARGET legal-statistics-quiz)
configure_file(web/index.html.in index.html @ONLY)
