# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The Windows build's tests, run under Wine on a private X server: the in-process tests once at
# 96 dpi and once at 144 dpi, each resolution in Wine prefixes of its own made anew for the run,
# the zip as a student unpacks it and the installer as a school deploys it.
find_program(QUIZ_WINE wine REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(quiz_wine_dir ${CMAKE_CURRENT_LIST_DIR})
add_executable(holddesktop WIN32 ${quiz_wine_dir}/holddesktop.cpp)
set(quiz_dll_dirs --dll-dir ${QUIZ_WINDOWS_QT}/bin)
foreach(dll_path IN LISTS QUIZ_RUNTIME_DLL_PATHS)
    get_filename_component(dll_dir ${dll_path} DIRECTORY)
    list(APPEND quiz_dll_dirs --dll-dir ${dll_dir})
endforeach()

# Registers the test that makes the Wine prefix wineprefix-<id> at dpi for the tests that require
# the fixture wineprefix_<id>.
function(quiz_add_wine_prefix id dpi)
    add_test(NAME wineprefix_${id}
             COMMAND ${Python3_EXECUTABLE} ${quiz_wine_dir}/make_prefix.py --unmanaged
                     ${CMAKE_CURRENT_BINARY_DIR}/wineprefix-${id} ${dpi} QT_FORCE_STDERR_LOGGING=1)
    set_tests_properties(wineprefix_${id} PROPERTIES FIXTURES_SETUP wineprefix_${id} TIMEOUT 600
                         LABELS windows ENVIRONMENT PYTHONPATH=${QUIZ_TEST_PYTHONPATH})
endfunction()

# Registers an in-process test under Wine at each resolution; the test's executable is name. Most
# take seconds and share one prefix for each resolution; one that runs a Wine process for every row
# takes minutes, and has prefixes of its own so that it runs beside the others.
function(quiz_add_wine_test name isolated environment)
    foreach(dpi 96 144)
        set(prefix_id ${dpi}dpi)
        set(timeout 600)
        if(isolated)
            set(prefix_id ${name}_${dpi}dpi)
            quiz_add_wine_prefix(${prefix_id} ${dpi})
            # Such tests took up to 380 s before the desktop was held for them, more on a busier machine.
            set(timeout 1200)
        endif()
        set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wineprefix-${prefix_id})
        set(runner ${Python3_EXECUTABLE} ${quiz_wine_dir}/run_in_wine.py ${prefix} ${dpi} ${quiz_dll_dirs}
                   --desktop-holder $<TARGET_FILE:holddesktop> --)
        if(isolated)
            add_test(NAME ${name}_wine_${dpi}dpi
                     COMMAND ${runner} ${CMAKE_COMMAND} -DTEST=${QUIZ_WINE}$<SEMICOLON>$<TARGET_FILE:${name}>
                             -DUNDER_WINE=ON -P ${CMAKE_CURRENT_SOURCE_DIR}/eachrowalone.cmake)
        else()
            add_test(NAME ${name}_wine_${dpi}dpi COMMAND ${runner} ${QUIZ_WINE} $<TARGET_FILE:${name}>)
        endif()
        set(test_environment PYTHONPATH=${QUIZ_TEST_PYTHONPATH} ${environment})
        list(TRANSFORM test_environment REPLACE "@DPI@" ${dpi})
        # Wine keeps a prefix's windows and registry in one server, which the X server of another
        # test running in the prefix would share: the tests of one prefix take turns.
        set_tests_properties(${name}_wine_${dpi}dpi PROPERTIES
                             FIXTURES_REQUIRED wineprefix_${prefix_id} RESOURCE_LOCK wineprefix_${prefix_id}
                             ENVIRONMENT "${test_environment}" TIMEOUT ${timeout} LABELS windows)
    endforeach()
endfunction()

# The tests find the toolkit's plugins through it, beside them. Under Wine a test has no console
# window, so without the variable QtTest would write its report to the debugger. The tests look
# at their windows from inside only, so no window manager is needed.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = Z:${QUIZ_WINDOWS_QT}\n")
foreach(dpi 96 144)
    quiz_add_wine_prefix(${dpi}dpi ${dpi})
endforeach()

# The zip and the installer themselves, once scripts/windows.sh has packed them into QUIZ_WINDOWS_PACKAGE_DIR.
set(QUIZ_WINDOWS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packages CACHE PATH "Where cpack writes the Windows zip and installer")
# Each group of its checks unpacks the zip and makes its prefixes for itself, so that the groups run
# side by side.
foreach(group folder window scaled colours)
    add_test(NAME portable_zip_${group}
             COMMAND ${Python3_EXECUTABLE} ${quiz_wine_dir}/test_portable_zip.py
                     ${QUIZ_WINDOWS_PACKAGE_DIR}/${QUIZ_WINDOWS_PACKAGE_NAME}.zip $<TARGET_FILE:countreference>
                     ${CMAKE_OBJDUMP} ${group})
    # It plays the zip with the Linux program's real-window tests, from beside them.
    set_tests_properties(portable_zip_${group} PROPERTIES TIMEOUT 900 LABELS "windows;slow"
                         ENVIRONMENT "PYTHONPATH=${QUIZ_TEST_PYTHONPATH}:${CMAKE_CURRENT_SOURCE_DIR}/x11")
endforeach()

# The installer is held to the zip's files; the test writes an older version of it from them with
# the installer's own sources.
add_test(NAME msi_package
         COMMAND ${Python3_EXECUTABLE} ${quiz_wine_dir}/test_msi_package.py
                 ${QUIZ_WINDOWS_PACKAGE_DIR}/${QUIZ_WINDOWS_PACKAGE_NAME}.msi
                 ${QUIZ_WINDOWS_PACKAGE_DIR}/${QUIZ_WINDOWS_PACKAGE_NAME}.zip
                 ${QUIZ_WINDOWS_PRODUCT_WXS} ${QUIZ_WINDOWS_FILES_WXS} ${QUIZ_WIXL})
set_tests_properties(msi_package PROPERTIES TIMEOUT 600 LABELS windows ENVIRONMENT PYTHONPATH=${QUIZ_TEST_PYTHONPATH})
