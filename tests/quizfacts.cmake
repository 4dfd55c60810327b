# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# The tests' and the benchmark's one description of the quiz: quiz.json, which the Python tests
# read as it stands, made into a C++ header.
if(TARGET quizfacts)
    return()
endif()

function(quiz_facts_array json key result)
    string(JSON array GET "${json}" ${key})
    string(REGEX REPLACE "^\\[(.*)\\]$" "{\\1}" array "${array}")
    set(${result} "${array}" PARENT_SCOPE)
endfunction()

set(quiz_facts_file ${CMAKE_CURRENT_LIST_DIR}/quiz.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${quiz_facts_file})
file(READ ${quiz_facts_file} quiz_facts)
string(JSON quiz_questions GET "${quiz_facts}" questions)
string(JSON quiz_options GET "${quiz_facts}" options)
quiz_facts_array("${quiz_facts}" answerKeyRows quiz_answer_key_rows)
quiz_facts_array("${quiz_facts}" sessionRows quiz_session_rows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/quizfacts.h.in ${PROJECT_BINARY_DIR}/quizfacts/quizfacts.h @ONLY)

add_library(quizfacts STATIC ${CMAKE_CURRENT_LIST_DIR}/quizfacts.cpp ${PROJECT_BINARY_DIR}/quizfacts/quizfacts.h)
target_include_directories(quizfacts PUBLIC ${PROJECT_BINARY_DIR}/quizfacts)
target_link_libraries(quizfacts PUBLIC ${QUIZ_QT}::Core PRIVATE quiz_warnings)
