# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

# With QUIZ_SANITIZE every target is built with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the first report ends the process. The runtime options are set in ctest's own environment,
# so they reach every test and every process that a test starts, whoever registered the test.
# On X11 the toolkit's GL set-up would load Mesa's driver into the process; the driver leaks in its
# one-time set-up and is unloaded before the leak check, so no suppression could name it. With
# indirect rendering the driver stays in the X server. The quiz itself never draws with GL.
# The leak check does not follow __tls_get_addr: this compiler's runtime guesses where a plug-in's
# thread-local block begins from the bytes before it, which glibc's malloc does not put there, and
# scanning the guess sometimes crashes the check itself. Those blocks stay reachable through the
# thread's own TLS, so no leak goes unseen and none is invented.
option(QUIZ_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUIZ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)

    set(quiz_sanitizer_environment "${CMAKE_BINARY_DIR}/SanitizerEnvironment.cmake")
    file(WRITE "${quiz_sanitizer_environment}"
        "set(ENV{ASAN_OPTIONS} \"halt_on_error=1:detect_leaks=1:check_initialization_order=1:intercept_tls_get_addr=0\")\n"
        "set(ENV{UBSAN_OPTIONS} \"halt_on_error=1:print_stacktrace=1\")\n"
        "set(ENV{LSAN_OPTIONS} \"suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp\")\n"
        "set(ENV{LIBGL_ALWAYS_INDIRECT} 1)\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${quiz_sanitizer_environment}")
endif()
