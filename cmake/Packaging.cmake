# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs the quiz like any desktop program and packs the installed tree as a Debian package.
include(GNUInstallDirs)

set(QUIZ_PACKAGE_MAINTAINER "Legal Statistics Quiz maintainers <maintainers@users.noreply.c-seed-714d1f93.example>"
    CACHE STRING "Maintainer field of the Debian package")
set(QUIZ_SCREENSHOT_BASE_URL "" CACHE STRING
    "Web address at which docs/question.png and docs/results.png are published; empty leaves the screenshots out of the metainfo")
set(QUIZ_HOMEPAGE_URL "" CACHE STRING "The quiz's homepage, for the metainfo and the package; empty names none")

# The metainfo names the developer as the AppStream of the release it is built for reads it: Debian 12
# and before carry AppStream 0.16 or older, which knows no <developer>.
cmake_host_system_information(RESULT quiz_host_distribution QUERY DISTRIB_ID DISTRIB_VERSION_ID)
list(GET quiz_host_distribution 0 quiz_host_distribution_id)
list(GET quiz_host_distribution 1 quiz_host_distribution_version)
if(quiz_host_distribution_id STREQUAL "debian" AND quiz_host_distribution_version MATCHES "^[0-9]+$"
   AND quiz_host_distribution_version LESS 13)
    set(QUIZ_METAINFO_DEVELOPER_TAG developer_name)
else()
    set(QUIZ_METAINFO_DEVELOPER_TAG developer)
endif()
set(quiz_metainfo ${PROJECT_BINARY_DIR}/data/${QUIZ_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${quiz_metainfo}
                   COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/data/${QUIZ_APP_ID}.metainfo.xml.in
                           -DOUTPUT=${quiz_metainfo} -DSCREENSHOT_BASE_URL=${QUIZ_SCREENSHOT_BASE_URL}
                           -DHOMEPAGE_URL=${QUIZ_HOMEPAGE_URL} -DDEVELOPER_TAG=${QUIZ_METAINFO_DEVELOPER_TAG}
                           -P ${PROJECT_SOURCE_DIR}/cmake/WriteMetainfo.cmake
                   DEPENDS data/${QUIZ_APP_ID}.metainfo.xml.in cmake/WriteMetainfo.cmake
                   VERBATIM)

# Debian compresses manual pages and changelogs with gzip -9n: no name and no time in the header.
find_program(QUIZ_GZIP gzip)
if(NOT QUIZ_GZIP)
    message(FATAL_ERROR "gzip not found")
endif()
set(quiz_manual_page ${PROJECT_BINARY_DIR}/data/${PROJECT_NAME}.1.gz)
set(quiz_changelog ${PROJECT_BINARY_DIR}/data/changelog.gz)
foreach(compressed ${quiz_manual_page} ${quiz_changelog})
    get_filename_component(plain ${compressed} NAME_WLE)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${plain} ${PROJECT_BINARY_DIR}/data/${plain}
                       COMMAND ${QUIZ_GZIP} -9nf ${PROJECT_BINARY_DIR}/data/${plain}
                       DEPENDS data/${plain}
                       VERBATIM)
endforeach()
add_custom_target(quiz-data ALL DEPENDS ${quiz_metainfo} ${quiz_manual_page} ${quiz_changelog})

install(TARGETS legal-statistics-quiz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# CPack's strip keeps the sections that Debian's strip drops.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:legal-statistics-quiz>\"
                        RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR \"stripping legal-statistics-quiz failed: \${status}\")
        endif()
    endif()")
install(FILES data/${QUIZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quiz_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${QUIZ_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${quiz_manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/copyright ${quiz_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUIZ_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop quiz on legal statistics, in Ukrainian")
set(CPACK_PACKAGE_DESCRIPTION
"A fixed test of ten multiple-choice questions on legal statistics, one per
page, for students of law. Mark one answer on each page, move with Back and
Next, and press Finish to see how many of the ten answers were correct.

Тест з десяти запитань з правової статистики з вибором відповіді, по одному
на сторінці, для студентів-правників. Позначте одну відповідь на кожній
сторінці, переходьте кнопками «Назад» і «Далі» та натисніть «Завершити»,
щоб побачити, скільки з десяти відповідей правильні.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUIZ_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The style sheets ask for a font that Debian lacks; PT Sans is the fallback whose metrics
# keep every text inside its box. Qt 6 keeps its X11 and Wayland platforms in a package that no
# library the quiz links names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-paratype)
if(QUIZ_QT_MAJOR STREQUAL "6")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-qpa-plugins")
endif()

include(CPack)
