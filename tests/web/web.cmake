# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The browser build's test: the site played in headless Chromium on the host.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME browser
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_browser.py ${QUIZ_WEB_SITE_DIR}
                 ${QUIZ_WEB_SCREENSHOT_DIR})
set_tests_properties(browser PROPERTIES LABELS web TIMEOUT 900
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
