# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The browser build's tests: the site played in headless Chromium, and in Firefox and WebKitGTK, under
# real web servers, what it weighs, Lighthouse's audit, and how long a slow phone waits for its first
# frame, on the site and in the learning platforms' package (a measurement, alone so that nothing else
# slows it).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME browser
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_browser.py ${QUIZ_WEB_SITE_DIR}
                 ${QUIZ_WEB_SCREENSHOT_DIR})
set_tests_properties(browser PROPERTIES LABELS web TIMEOUT 900
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
add_test(NAME browser_engines
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_engines.py ${QUIZ_WEB_SITE_DIR})
set_tests_properties(browser_engines PROPERTIES LABELS web TIMEOUT 600
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
# A new build reaching the next visit, and a start that fails told to the student.
add_test(NAME browser_visits
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_visits.py ${QUIZ_WEB_SITE_DIR})
set_tests_properties(browser_visits PROPERTIES LABELS web TIMEOUT 300
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
# Debian's nginx, Apache and Caddy serving the site with what the build writes for them.
add_test(NAME web_servers
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_servers.py ${QUIZ_WEB_SITE_DIR}
                 ${QUIZ_WEB_SERVERS_DIR})
set_tests_properties(web_servers PROPERTIES LABELS web TIMEOUT 300
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
add_test(NAME site_size
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_site_size.py ${QUIZ_WEB_SITE_DIR})
set_tests_properties(site_size PROPERTIES LABELS web)
# Lighthouse from npm, pinned (scripts/web-lighthouse.sh prints the command web.sh hands over).
set(QUIZ_WEB_LIGHTHOUSE "" CACHE FILEPATH "The lighthouse command scripts/web-lighthouse.sh prints")
add_test(NAME lighthouse
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_lighthouse.py ${QUIZ_WEB_SITE_DIR}
                 "${QUIZ_WEB_LIGHTHOUSE}" ${PROJECT_BINARY_DIR}/lighthouse.json)
set_tests_properties(lighthouse PROPERTIES LABELS web TIMEOUT 400
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
set(quiz_scorm_package ${QUIZ_WEB_SCORM_DIR}/${PROJECT_NAME}-${PROJECT_VERSION}-scorm12.zip)
add_test(NAME first_frame
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/measure_first_frame.py ${QUIZ_WEB_SITE_DIR}
                 ${quiz_scorm_package} ${PROJECT_BINARY_DIR}/first-frame.txt)
set_tests_properties(first_frame PROPERTIES LABELS web TIMEOUT 400 RUN_SERIAL ON
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
# The package for learning platforms: its manifest against the SCORM 1.2 schemas, and sessions played
# in a platform's frame and window under scorm-again's run-time, in all three engines.
find_program(QUIZ_XMLLINT xmllint REQUIRED)
add_test(NAME scorm_package
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_scorm_package.py ${quiz_scorm_package}
                 ${QUIZ_WEB_SITE_DIR})
set_tests_properties(scorm_package PROPERTIES LABELS web ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
add_test(NAME scorm_platform
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_scorm_platform.py ${quiz_scorm_package}
                 ${QUIZ_WEB_SCORM_TOOLS}/scorm12.js)
set_tests_properties(scorm_platform PROPERTIES LABELS web TIMEOUT 900
                     ENVIRONMENT PYTHONPATH=${PROJECT_SOURCE_DIR}/tests/support)
