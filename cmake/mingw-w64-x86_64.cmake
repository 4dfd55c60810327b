# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# Cross-compiles for 64-bit Windows with Debian's mingw-w64 compilers. QUIZ_WINDOWS_QT names
# the folder the toolkit was cross-built into (scripts/windows-toolkit.sh prints it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(quiz_cross x86_64-w64-mingw32)
# The posix flavour, because the toolkit was built with it and its threads need winpthreads.
set(CMAKE_C_COMPILER ${quiz_cross}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quiz_cross}-g++-posix)
set(CMAKE_RC_COMPILER ${quiz_cross}-windres)

if(NOT QUIZ_WINDOWS_QT AND DEFINED ENV{QUIZ_WINDOWS_QT})
    set(QUIZ_WINDOWS_QT $ENV{QUIZ_WINDOWS_QT})
endif()
if(NOT QUIZ_WINDOWS_QT)
    message(FATAL_ERROR "Set QUIZ_WINDOWS_QT to the cross-built toolkit's folder")
endif()
# try_compile projects read the toolchain file again and need the folder too.
set(ENV{QUIZ_WINDOWS_QT} ${QUIZ_WINDOWS_QT})

set(CMAKE_FIND_ROOT_PATH /usr/${quiz_cross} ${QUIZ_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
