# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
# SPDX-License-Identifier: MIT

# Builds with the flags Debian builds its packages with: fortified functions, the strong stack
# protector, full RELRO and immediate binding. They go into CMAKE_CXX_FLAGS, ahead of the build
# type's own, so a Release build keeps its -O3 and a Debug build is optimised at -O2, without which
# nothing is fortified. Every target gets them, so the tests run the code as it ships.
# AddressSanitizer misses errors inside fortified calls, so a sanitized build goes without; the
# flags are the host compiler's, so a cross build does too.
find_program(QUIZ_DPKG_BUILDFLAGS dpkg-buildflags)
if(QUIZ_DPKG_BUILDFLAGS AND NOT QUIZ_SANITIZE AND NOT CMAKE_CROSSCOMPILING)
    set(quiz_debian_build_flags_default ON)
else()
    set(quiz_debian_build_flags_default OFF)
endif()
option(QUIZ_DEBIAN_BUILD_FLAGS "Build with the hardening flags of dpkg-buildflags" ${quiz_debian_build_flags_default})

function(quiz_dpkg_buildflags kind result)
    # dpkg-buildflags maps the directory it runs in to "." in the debug information.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${QUIZ_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed: ${status}")
    endif()
    set(${result} "${flags}" PARENT_SCOPE)
endfunction()

if(QUIZ_DEBIAN_BUILD_FLAGS)
    if(NOT QUIZ_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "QUIZ_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (Debian's dpkg-dev)")
    endif()
    quiz_dpkg_buildflags(CPPFLAGS quiz_cppflags)
    quiz_dpkg_buildflags(CXXFLAGS quiz_cxxflags)
    quiz_dpkg_buildflags(LDFLAGS quiz_ldflags)
    string(APPEND CMAKE_CXX_FLAGS " ${quiz_cppflags} ${quiz_cxxflags}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${quiz_ldflags}")
endif()
