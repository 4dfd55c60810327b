"""The Windows zip as a student gets it: unpacked into a fresh folder, started in a fresh Wine prefix
on a private X server and driven only from outside with xdotool.

usage: test_portable_zip.py ZIP COUNT_REFERENCE_EXE OBJDUMP
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

from wine import WINE, make_prefix, wine_environment
import quizsession
from quizlayout import CLOSE, FINISH, HEIGHT, NEXT, WIDTH
from quizwindow import QuizWindow
from test_real_window import COUNT_AREA, Answering, check, check_navigation_buttons, run
from xserver import XServer

PROGRAM = "legal-statistics-quiz.exe"
TITLE = "ПРАВОВА СТАТИСТИКА. ТЕСТОВЕ ЗАВДАННЯ."
GUI_SUBSYSTEM = 2
# DLLs that every Windows 10 and 11 installation has; anything else must come in the folder.
WINDOWS_DLLS = {
    "advapi32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll", "imm32.dll", "kernel32.dll", "msvcrt.dll",
    "netapi32.dll", "ole32.dll", "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll",
    "uxtheme.dll", "version.dll", "winmm.dll", "ws2_32.dll", "mpr.dll", "wtsapi32.dll", "setupapi.dll",
    "dwrite.dll", "d3d9.dll", "dxgi.dll", "d3d11.dll", "shcore.dll",
}
ARGUMENTS = ["Правова статистика", "тестове завдання ґїє", "naïve café", "Größe", "日本語", "🙂", ""]
SESSION_TIMEOUT = 120


def unpack(archive, into):
    with zipfile.ZipFile(archive) as packed:
        tops = {name.split("/", 1)[0] for name in packed.namelist()}
        check(tops == {os.path.basename(archive)[:-len(".zip")]}, "the zip holds %s, not one folder named like it"
              % sorted(tops))
        packed.extractall(into)
    return os.path.join(into, tops.pop())


def pe_subsystem(path):
    with open(path, "rb") as exe:
        data = exe.read(4096)
    header = struct.unpack_from("<I", data, 0x3C)[0]
    check(data[header:header + 4] == b"PE\0\0", "%s is no PE file" % path)
    # The optional header follows the 20-byte file header; its subsystem field is at offset 68.
    return struct.unpack_from("<H", data, header + 24 + 68)[0]


def binaries(folder):
    for directory, _, files in os.walk(folder):
        for name in files:
            if name.lower().endswith((".exe", ".dll")):
                yield os.path.join(directory, name)


def objdump(tool, *arguments):
    return subprocess.run([tool, *arguments], stdout=subprocess.PIPE, check=True, timeout=120).stdout.decode()


def folder_contents(folder, tool):
    check(pe_subsystem(os.path.join(folder, PROGRAM)) == GUI_SUBSYSTEM, "the program is not a GUI-subsystem executable")
    for name in ("LICENSE.txt", "licenses/qt/LICENSE.LGPL3.txt", "licenses/qt/LICENSE.GPL3.txt",
                 "platforms/qwindows.dll", "styles/qwindowsvistastyle.dll", "qt.conf"):
        check(os.path.isfile(os.path.join(folder, name)), "the folder has no %s" % name)
    with open(os.path.join(folder, "LICENSE.txt"), encoding="utf-8") as licence:
        check("MIT License" in licence.read(), "LICENSE.txt is not the MIT licence")
    with open(os.path.join(folder, "licenses/qt/LICENSE.LGPL3.txt"), encoding="utf-8") as licence:
        check("GNU LESSER GENERAL PUBLIC LICENSE" in licence.read() , "the toolkit's licence is not the LGPL")
    with open(os.path.join(folder, "licenses/qt/SOURCE.txt"), encoding="utf-8") as source:
        text = source.read()
    check(text.startswith("Built from Debian's source package qtbase-opensource-src 5.15."),
          "SOURCE.txt does not name the toolkit's source: %r" % text)

    shipped = {name.lower() for name in os.listdir(folder)}
    for binary in binaries(folder):
        headers = objdump(tool, "-h", binary)
        check(".debug_" not in headers, "%s is not stripped" % os.path.relpath(binary, folder))
        imported = {line.split(":", 1)[1].strip().lower()
                    for line in objdump(tool, "-p", binary).splitlines() if "DLL Name:" in line}
        check(imported, "%s imports nothing, which no real DLL of the folder does" % binary)
        missing = imported - shipped - WINDOWS_DLLS
        check(not missing, "%s imports %s, neither in the folder nor part of Windows"
              % (os.path.relpath(binary, folder), sorted(missing)))


def window_title(quiz):
    window = quiz.screen.display.create_resource_object("window", quiz.window)
    name = window.get_full_property(quiz.screen.display.intern_atom("_NET_WM_NAME"),
                                    quiz.screen.display.intern_atom("UTF8_STRING"))
    return name.value.decode() if name else None


def reference_count(server, prefix, reference, count):
    with QuizWindow(server, [WINE, reference, str(count)], **wine_environment(prefix, server)) as shown:
        picture = shown.picture().crop(*COUNT_AREA)
        shown.close_by_window_manager()
        check(shown.wait_for_exit() == 0, "the reference for %d did not end cleanly" % count)
    return picture


def answer_plan_through_finish(server, prefix, program, reference):
    with QuizWindow(server, [WINE, program], **wine_environment(prefix, server)) as quiz:
        check(window_title(quiz) == TITLE, "the title is %r" % window_title(quiz))
        check(quiz.size == (WIDTH, HEIGHT), "the window is %dx%d, not %dx%d" % (*quiz.size, WIDTH, HEIGHT))
        check_navigation_buttons(quiz.picture(), back=False, finish=False)
        walk = Answering(quiz)
        for rows in [[1], [4], [2, 3], [4], [], [2], [3], [1], [4]]:
            for row in rows:
                walk.answer(row)
            walk.move(NEXT, +1)
        walk.answer(1)
        right = walk.score()
        quiz.click(FINISH)
        shown = quiz.picture().crop(*COUNT_AREA)
        for count in (right - 1, right, right + 1):
            difference = shown.difference(reference_count(server, prefix, reference, count))
            check((difference == 0) == (count == right), "the count shown %s the picture of %d (%d answers right)"
                  % ("matches" if difference == 0 else "differs from", count, right))
        quiz.click(CLOSE)
        status = quiz.wait_for_exit()
        check(status == 0, "Close ended the program with status %d" % status)


def scaled_at_144_dpi_and_closed_on_a_question_page(server, prefix, program):
    with QuizWindow(server, [WINE, program], **wine_environment(prefix, server)) as quiz:
        expected = (round(1.5 * WIDTH), round(1.5 * HEIGHT))
        check(all(abs(a - b) <= 1 for a, b in zip(quiz.size, expected)),
              "at 144 dpi the window is %dx%d, not %dx%d" % (*quiz.size, *expected))
        first = quiz.picture()
        quiz.click(NEXT)
        check(quiz.picture().difference(first) > 0, "Next did not leave the first question")
        # What a window manager's close control sends, on the second question.
        quiz.close_by_window_manager()
        status = quiz.wait_for_exit()
        check(status == 0, "WM_DELETE_WINDOW ended the program with status %d" % status)


def session_with_arguments(server, prefix, program, arguments, locale):
    environment = wine_environment(prefix, server, LANG=locale, LC_ALL=locale)
    status = quizsession.click_through([WINE, program, *arguments], server, environment,
                                       SESSION_TIMEOUT, SESSION_TIMEOUT)
    check(status == 0, "with %r in %s the session ended with status %s" % (arguments, locale, status))


def main(arguments):
    if len(arguments) != 3:
        sys.exit(__doc__)
    archive, reference, tool = arguments
    failed = []
    work = tempfile.mkdtemp(prefix="quiz-windows-zip-")
    try:
        folder = unpack(archive, os.path.join(work, "unpacked"))
        failed += run("folder_contents", lambda: folder_contents(folder, tool))
        program = os.path.join(folder, PROGRAM)
        # The reference runs on the folder's own DLLs and plugins, beside the program.
        shutil.copy(reference, folder)
        reference = os.path.join(folder, os.path.basename(reference))

        prefix = os.path.join(work, "prefix-96dpi")
        make_prefix(prefix, 96)
        with XServer(dpi=96) as server:
            failed += run("answer_plan_through_finish", lambda: answer_plan_through_finish(server, prefix, program, reference))
            for locale in ("uk_UA.UTF-8", "en_US.UTF-8"):
                failed += run("non-ASCII arguments in " + locale,
                              lambda: session_with_arguments(server, prefix, program, ARGUMENTS, locale))

        prefix = os.path.join(work, "prefix-144dpi")
        make_prefix(prefix, 144)
        with XServer(dpi=144) as server:
            failed += run("scaled_at_144_dpi_and_closed_on_a_question_page",
                          lambda: scaled_at_144_dpi_and_closed_on_a_question_page(server, prefix, program))
            failed += run("session at 144 dpi",
                          lambda: session_with_arguments(server, prefix, program, ARGUMENTS, "uk_UA.UTF-8"))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d failed" % len(failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
