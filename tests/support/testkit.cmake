# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The tests' and the benchmark's one kit. For C++, the quizfacts library: quiz.json, which the
# Python tests read as it stands, made into a header. For Python, the folder of the quiztest
# package, which every Python test gets on its PYTHONPATH.
set(QUIZ_TEST_PYTHONPATH ${CMAKE_CURRENT_LIST_DIR})
if(TARGET quizfacts)
    return()
endif()

function(quiz_facts_array json key result)
    string(JSON array GET "${json}" ${key})
    string(REGEX REPLACE "^\\[(.*)\\]$" "{\\1}" array "${array}")
    set(${result} "${array}" PARENT_SCOPE)
endfunction()

# A box of the layout, [left, top, width, height], as a QRect.
function(quiz_facts_box json key result)
    string(JSON box GET "${json}" layout ${key})
    string(REGEX REPLACE "^\\[(.*)\\]$" "QRect(\\1)" box "${box}")
    set(${result} "${box}" PARENT_SCOPE)
endfunction()

set(quiz_facts_file ${CMAKE_CURRENT_LIST_DIR}/quiz.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quiz_facts_file})
file(READ ${quiz_facts_file} quiz_facts)
string(JSON quiz_questions GET "${quiz_facts}" questions)
string(JSON quiz_options GET "${quiz_facts}" options)
quiz_facts_array("${quiz_facts}" answerKeyRows quiz_answer_key_rows)
quiz_facts_array("${quiz_facts}" sessionRows quiz_session_rows)
string(JSON quiz_window_width GET "${quiz_facts}" window width)
string(JSON quiz_window_height GET "${quiz_facts}" window height)
foreach(channel 0 1 2)
    string(JSON quiz_window_colour_${channel} GET "${quiz_facts}" window colour ${channel})
endforeach()
foreach(box stack question firstOption firstRadioButton)
    quiz_facts_box("${quiz_facts}" ${box} quiz_${box}_box)
endforeach()
string(JSON quiz_row_step GET "${quiz_facts}" layout rowStep)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quizfacts.h.in ${PROJECT_BINARY_DIR}/quizfacts/quizfacts.h @ONLY)

add_library(quizfacts STATIC ${CMAKE_CURRENT_LIST_DIR}/quizfacts.cpp ${PROJECT_BINARY_DIR}/quizfacts/quizfacts.h)
target_include_directories(quizfacts PUBLIC ${PROJECT_BINARY_DIR}/quizfacts)
target_link_libraries(quizfacts PUBLIC ${QUIZ_QT}::Gui PRIVATE quiz_warnings)
