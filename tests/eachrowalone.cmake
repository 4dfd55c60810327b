# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Runs every row of the QtTest executable TEST in a fresh process of its own and fails if any row fails.
# With UNDER_WINE, a row that Wine itself fails, as it now and then does on a busy machine, is run again
# two seconds later, up to four times in all: one whose process ends badly having printed nothing, so
# that the test never began, and one that passes every check and then dies of a signal on its way out.
# Such deaths came two and three rows in a row, the first retry straight after dying too; on two cores
# beside two busy loops, 31 in 20 runs of the Windows lane, two of them twice in a row. A crash of the
# program itself is no signal: Wine catches it as Windows' exception and reports it, and the row fails.
execute_process(COMMAND ${TEST} -datatags OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TEST} -datatags failed with ${status}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(failed "")
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
        continue()
    endif()
    set(selector "${CMAKE_MATCH_1}")
    if(CMAKE_MATCH_3)
        set(selector "${selector}:${CMAKE_MATCH_3}")
    endif()
    math(EXPR count "${count} + 1")
    foreach(attempt RANGE 1 4)
        execute_process(COMMAND ${TEST} "${selector}" OUTPUT_VARIABLE output ERROR_VARIABLE output
                        RESULT_VARIABLE status)
        if(NOT UNDER_WINE OR attempt EQUAL 4)
            break()
        elseif(NOT status EQUAL 0 AND output STREQUAL "")
            message("${selector} ended with ${status} before printing anything; run again")
        elseif(NOT status MATCHES "^[0-9]+$" AND output MATCHES "Totals: [0-9]+ passed, 0 failed")
            message("${selector} passed, then Wine ended with \"${status}\"; run again")
        else()
            break()
        endif()
        execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 2)
    endforeach()
    if(NOT status EQUAL 0)
        message("${output}")
        # A row can pass every check and still end badly, as a crash on the way out does.
        list(APPEND failed "${selector} (exit status ${status})")
    endif()
endforeach()

if(count EQUAL 0)
    message(FATAL_ERROR "${TEST} lists no test rows")
endif()
list(LENGTH failed failures)
message("${count} rows, each in its own process: ${failures} failed")
if(failures GREATER 0)
    string(REPLACE ";" "\n  " failed "${failed}")
    message(FATAL_ERROR "failed rows:\n  ${failed}")
endif()
