# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Installs the quiz as one folder that runs on Windows with nothing else installed, and packs it
# as a zip. The toolkit's libraries are shipped as DLLs beside the program, so that a user can swap
# in another build of them, as the LGPL asks of a program linked with them.
set(QUIZ_WINDOWS_QT "" CACHE PATH "The folder the toolkit was cross-built into")

set(quiz_toolkit_dlls Qt${QUIZ_QT_MAJOR}Core Qt${QUIZ_QT_MAJOR}Gui Qt${QUIZ_QT_MAJOR}Widgets)
set(quiz_toolkit_plugins platforms/qwindows styles/qwindowsvistastyle)
set(quiz_runtime_dlls libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)

install(TARGETS legal-statistics-quiz RUNTIME DESTINATION .)
foreach(dll IN LISTS quiz_toolkit_dlls)
    install(FILES ${QUIZ_WINDOWS_QT}/bin/${dll}.dll DESTINATION .)
endforeach()
foreach(plugin IN LISTS quiz_toolkit_plugins)
    get_filename_component(plugin_dir ${plugin} DIRECTORY)
    install(FILES ${QUIZ_WINDOWS_QT}/plugins/${plugin}.dll DESTINATION ${plugin_dir})
endforeach()

# The compiler's runtime, found where the compiler itself looks for it; the tests run with it too.
set(QUIZ_RUNTIME_DLL_PATHS)
foreach(dll IN LISTS quiz_runtime_dlls)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${dll_path}" OR NOT EXISTS "${dll_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
    endif()
    list(APPEND QUIZ_RUNTIME_DLL_PATHS ${dll_path})
endforeach()
install(FILES ${QUIZ_RUNTIME_DLL_PATHS} DESTINATION .)

# Without it the toolkit would look for its plugins under the folder it was built into,
# which on the build machine exists.
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\nPrefix = .\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)

install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${QUIZ_WINDOWS_QT}/LICENSE.LGPL3 DESTINATION licenses/qt RENAME LICENSE.LGPL3.txt)
install(FILES ${QUIZ_WINDOWS_QT}/LICENSE.GPL3 DESTINATION licenses/qt RENAME LICENSE.GPL3.txt)
install(FILES ${QUIZ_WINDOWS_QT}/SOURCE DESTINATION licenses/qt RENAME SOURCE.txt)

# strip stamps every file it writes with the time, or with SOURCE_DATE_EPOCH: the last commit's
# time makes the zip's and the installer's files, and those of two builds of one commit, the same.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(quiz_source_date_epoch $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE quiz_source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT quiz_source_date_epoch MATCHES "^[0-9]+$")
        string(TIMESTAMP quiz_source_date_epoch "%s" UTC)
    endif()
endif()

# The toolkit's and the compiler's DLLs come as they were built; nothing in the folder needs
# its symbols.
install(CODE "
    file(GLOB_RECURSE binaries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\")
    foreach(binary IN LISTS binaries)
        execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env SOURCE_DATE_EPOCH=${quiz_source_date_epoch}
                                \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\" RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR \"could not strip \${binary}\")
        endif()
    endforeach()
")

set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(QUIZ_WINDOWS_PACKAGE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_PACKAGE_FILE_NAME ${QUIZ_WINDOWS_PACKAGE_NAME})
set(CPACK_GENERATOR ZIP External)

# The installer, for schools that deploy it: wixl writes it from the same staged files as the zip.
# Windows Installer knows every version of the quiz by the upgrade code: it must never change.
# Names stay Latin, as wixl drops any other letter.
find_program(QUIZ_WIXL wixl REQUIRED)
set(QUIZ_WINDOWS_UPGRADE_CODE 5EE9943D-CCA3-4B65-B5FB-AE9871271435)
set(QUIZ_WINDOWS_PRODUCT_NAME "Legal Statistics Quiz")
set(QUIZ_WINDOWS_MANUFACTURER "Legal Statistics Quiz contributors")
set(QUIZ_WINDOWS_DESCRIPTION "Ten multiple-choice questions on legal statistics")
string(UUID QUIZ_WINDOWS_SHORTCUT_GUID NAMESPACE ${QUIZ_WINDOWS_UPGRADE_CODE} NAME shortcut TYPE SHA1 UPPER)
set(QUIZ_WINDOWS_PRODUCT_WXS ${PROJECT_BINARY_DIR}/${PROJECT_NAME}.wxs)
set(QUIZ_WINDOWS_FILES_WXS ${PROJECT_BINARY_DIR}/${PROJECT_NAME}-files.wxs)
configure_file(${PROJECT_SOURCE_DIR}/data/${PROJECT_NAME}.wxs.in ${QUIZ_WINDOWS_PRODUCT_WXS} @ONLY)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${PROJECT_SOURCE_DIR}/cmake/WriteWindowsInstaller.cmake)
set(CPACK_QUIZ_WIXL ${QUIZ_WIXL})
set(CPACK_QUIZ_UPGRADE_CODE ${QUIZ_WINDOWS_UPGRADE_CODE})
set(CPACK_QUIZ_PRODUCT_WXS ${QUIZ_WINDOWS_PRODUCT_WXS})
set(CPACK_QUIZ_FILES_WXS ${QUIZ_WINDOWS_FILES_WXS})

include(CPack)
