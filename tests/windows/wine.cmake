# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The in-process tests, cross-built for Windows and run under Wine on a private X server, once at
# 96 dpi and once at 144 dpi, each resolution in a Wine prefix of its own made anew for the run.
find_package(${QUIZ_QT} REQUIRED COMPONENTS Test)
include(../support/testkit.cmake)
find_program(QUIZ_WINE wine REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(quiz_tests_dir ${CMAKE_SOURCE_DIR}/tests)
set(quiz_dll_dirs --dll-dir ${QUIZ_WINDOWS_QT}/bin)
foreach(dll IN LISTS quiz_runtime_dlls)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE dll_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    get_filename_component(dll_dir ${dll_path} DIRECTORY)
    list(APPEND quiz_dll_dirs --dll-dir ${dll_dir})
endforeach()

function(quiz_add_windows_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "ISOLATED" "" "SOURCES;ENVIRONMENT")
    add_executable(${name} ${quiz_tests_dir}/${name}.cpp ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE quiz quizfacts quiz_warnings ${QUIZ_QT}::Test)
    target_include_directories(${name} PRIVATE ${quiz_tests_dir})
    foreach(dpi 96 144)
        set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wineprefix-${dpi}dpi)
        set(runner ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/run_in_wine.py ${prefix} ${dpi}
                   ${quiz_dll_dirs} --)
        set(timeout 600)
        if(arg_ISOLATED)
            # A Wine process per row: such tests have taken up to 380 s, more on a busier machine.
            set(timeout 1200)
            add_test(NAME ${name}_wine_${dpi}dpi
                     COMMAND ${runner} ${CMAKE_COMMAND} -DTEST=${QUIZ_WINE}$<SEMICOLON>$<TARGET_FILE:${name}>
                             -P ${quiz_tests_dir}/eachrowalone.cmake)
        else()
            add_test(NAME ${name}_wine_${dpi}dpi COMMAND ${runner} ${QUIZ_WINE} $<TARGET_FILE:${name}>)
        endif()
        set(environment PYTHONPATH=${QUIZ_TEST_PYTHONPATH} ${arg_ENVIRONMENT})
        list(TRANSFORM environment REPLACE "@DPI@" ${dpi})
        set_tests_properties(${name}_wine_${dpi}dpi PROPERTIES
                             FIXTURES_REQUIRED wineprefix_${dpi}dpi ENVIRONMENT "${environment}" TIMEOUT ${timeout}
                             LABELS windows)
    endforeach()
endfunction()

# The tests find the toolkit's plugins through it, beside them. Under Wine a test has no console
# window, so without the variable QtTest would write its report to the debugger. The tests look
# at their windows from inside only, so no window manager is needed.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qt.conf "[Paths]\nPrefix = Z:${QUIZ_WINDOWS_QT}\n")
foreach(dpi 96 144)
    add_test(NAME wineprefix_${dpi}dpi
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/make_prefix.py --unmanaged
                     ${CMAKE_CURRENT_BINARY_DIR}/wineprefix-${dpi}dpi ${dpi} QT_FORCE_STDERR_LOGGING=1)
    set_tests_properties(wineprefix_${dpi}dpi PROPERTIES FIXTURES_SETUP wineprefix_${dpi}dpi TIMEOUT 600
                         LABELS windows ENVIRONMENT PYTHONPATH=${QUIZ_TEST_PYTHONPATH})
endforeach()

quiz_add_windows_test(tst_mainwindowform SOURCES ${quiz_tests_dir}/markingtranslator.cpp)
quiz_add_windows_test(tst_mainwindow ISOLATED)
quiz_add_windows_test(tst_textfit SOURCES ${quiz_tests_dir}/labelfit.cpp ENVIRONMENT QUIZ_TEXTFIT_DPI=@DPI@)
quiz_add_windows_test(tst_accessiblenames ISOLATED SOURCES ${quiz_tests_dir}/markingtranslator.cpp)
quiz_add_windows_test(tst_visiblestatestyle)

# The zip itself, once scripts/windows.sh has packed it into QUIZ_WINDOWS_PACKAGE_DIR.
set(QUIZ_WINDOWS_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packages CACHE PATH "Where cpack writes the Windows zip")
add_executable(countreference ${quiz_tests_dir}/countreference.cpp)
target_link_libraries(countreference PRIVATE quiz quizfacts quiz_warnings)
set_target_properties(countreference PROPERTIES WIN32_EXECUTABLE ON)
add_test(NAME portable_zip
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/test_portable_zip.py
                 ${QUIZ_WINDOWS_PACKAGE_DIR}/${QUIZ_WINDOWS_PACKAGE_NAME}.zip $<TARGET_FILE:countreference> ${CMAKE_OBJDUMP})
# It plays the zip with the Linux program's real-window tests, from beside them.
set_tests_properties(portable_zip PROPERTIES TIMEOUT 900 LABELS "windows;slow"
                     ENVIRONMENT "PYTHONPATH=${QUIZ_TEST_PYTHONPATH}:${quiz_tests_dir}/x11")
