# Installs the quiz like any desktop program and packs the installed tree as a Debian package.
include(GNUInstallDirs)

set(QUIZ_APP_ID ua.legalstatistics.Quiz)
set(QUIZ_PACKAGE_MAINTAINER "Legal Statistics Quiz maintainers <maintainers@users.noreply.c-seed-714d1f93.example>"
    CACHE STRING "Maintainer field of the Debian package")

install(TARGETS legal-statistics-quiz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${QUIZ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${QUIZ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/${QUIZ_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
# keep every text inside its box.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-paratype)

include(CPack)
