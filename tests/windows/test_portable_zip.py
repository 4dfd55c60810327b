# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The Windows zip as a student gets it: unpacked into a fresh folder, started in a fresh Wine prefix
on a private X server, driven only from outside with xdotool and judged by its pixels, as the Linux
program is; and the folder's files, what they import and how the program is linked.

usage: test_portable_zip.py ZIP COUNT_REFERENCE_EXE OBJDUMP [GROUP]

GROUP, one of folder, window, scaled and colours, runs that group of checks alone; without it all run.
"""

import configparser
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from quiztest import colourschemes
from quiztest.quizfacts import TITLE
from quiztest.quizlayout import HEIGHT, NEXT, QUESTION_BOX, WIDTH
from quiztest.xserver import XServer
import test_real_window as real_window
import test_visible_state as visible_state
import portablezip
from exeresources import program_icons, version_resource, version_string
from wine import WINE, make_prefix, wine_environment
from winewindow import WineQuizWindow, click_through, title_bar_icon_likeness, window_title

ARCHIVE = COUNT_REFERENCE = OBJDUMP = None
PROGRAM = "legal-statistics-quiz.exe"
GUI_SUBSYSTEM = 2
# DLLs that every Windows 10 and 11 installation has; anything else must come in the folder.
WINDOWS_DLLS = {
    "advapi32.dll", "comdlg32.dll", "d3d11.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll",
    "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll", "netapi32.dll", "ole32.dll", "oleaut32.dll",
    "setupapi.dll", "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll",
    "version.dll", "winmm.dll", "ws2_32.dll", "wtsapi32.dll",
}
ARGUMENTS = ["Правова статистика", "тестове завдання ґїє", "naïve café", "Größe", "日本語", "🙂", ""]
SESSION_TIMEOUT = 120
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                             "ua.legalstatistics.quiz.desktop")
ICON_SIZES = [16, 24, 32, 48, 64, 256]

_work = None


def setUpModule():
    global _work
    _work = tempfile.mkdtemp(prefix="quiz-windows-zip-")


def tearDownModule():
    shutil.rmtree(_work, ignore_errors=True)


def unpacked_folder():
    """The zip unpacked into a folder of its own, once for every test of the run."""
    return portablezip.unpacked_folder(ARCHIVE, os.path.join(_work, "unpacked"))


def pe_subsystem(path):
    with open(path, "rb") as exe:
        data = exe.read(4096)
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        raise AssertionError("%s is no PE file" % path)
    # The optional header follows the 20-byte file header; its subsystem field is at offset 68.
    return struct.unpack_from("<H", data, header + 24 + 68)[0]


def objdump(*arguments):
    return subprocess.run([OBJDUMP, *arguments], stdout=subprocess.PIPE, check=True, timeout=120).stdout.decode()


def package_version():
    return re.fullmatch(r"legal-statistics-quiz-(.+)-windows-x86_64\.zip", os.path.basename(ARCHIVE)).group(1)


def ukrainian_name():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_ENTRY, encoding="utf-8")
    return entry["Desktop Entry"]["Name[uk]"]


class FolderTest(unittest.TestCase):

    def setUp(self):
        self.folder = unpacked_folder()

    def binaries(self):
        for directory, _, files in os.walk(self.folder):
            for name in files:
                if name.lower().endswith((".exe", ".dll")):
                    yield os.path.relpath(os.path.join(directory, name), self.folder)

    def read(self, name):
        with open(os.path.join(self.folder, name), encoding="utf-8") as text:
            return text.read()

    def test_program_is_a_gui_subsystem_executable(self):
        self.assertEqual(pe_subsystem(os.path.join(self.folder, PROGRAM)), GUI_SUBSYSTEM)

    def test_program_carries_its_icon_at_every_size(self):
        sizes = [size for size, _ in program_icons(os.path.join(self.folder, PROGRAM))]
        self.assertEqual(sizes, [(size, size) for size in ICON_SIZES])

    def test_program_carries_its_version_and_name(self):
        version = version_resource(os.path.join(self.folder, PROGRAM))
        for key, expected in [("FileVersion", package_version()), ("ProductVersion", package_version()),
                              ("FileDescription", ukrainian_name()), ("ProductName", ukrainian_name()),
                              ("OriginalFilename", PROGRAM)]:
            with self.subTest(key=key):
                self.assertEqual(version_string(version, key), expected)
        self.assertIn("MIT", version_string(version, "LegalCopyright") or "")

    def test_licences_and_the_toolkits_source(self):
        self.assertIn("MIT License", self.read("LICENSE.txt"))
        self.assertIn("GNU LESSER GENERAL PUBLIC LICENSE", self.read("licenses/qt/LICENSE.LGPL3.txt"))
        self.assertIn("GNU GENERAL PUBLIC LICENSE", self.read("licenses/qt/LICENSE.GPL3.txt"))
        self.assertRegex(self.read("licenses/qt/SOURCE.txt"),
                         r"^Built from Debian's source package qtbase-opensource-src 5\.15\.\S+ \(\S+\.dsc\) with ")

    def test_plugins_are_in_the_folder(self):
        for plugin in ("platforms/qwindows.dll", "styles/qwindowsvistastyle.dll"):
            self.assertIn(plugin, set(self.binaries()))
        # Without it the toolkit would look for its plugins where it was built.
        self.assertIn("Prefix = .", self.read("qt.conf"))

    def test_every_import_is_in_the_folder_or_part_of_windows(self):
        shipped = {name.lower() for name in os.listdir(self.folder)}
        for binary in self.binaries():
            with self.subTest(binary=binary):
                output = objdump("-p", os.path.join(self.folder, binary))
                imported = {line.split(":", 1)[1].strip().lower() for line in output.splitlines() if "DLL Name:" in line}
                self.assertIn("kernel32.dll", imported)
                self.assertEqual(imported - shipped - WINDOWS_DLLS, set())

    def test_every_binary_is_stripped(self):
        for binary in self.binaries():
            with self.subTest(binary=binary):
                self.assertNotIn(".debug_", objdump("-h", os.path.join(self.folder, binary)))


class WineWindowTest(real_window.RealWindowTest):
    """Every check of the Linux program's real window, made on the unpacked Windows program."""

    dpi = 96

    @classmethod
    def setUpClass(cls):
        folder = unpacked_folder()
        cls.program = os.path.join(folder, PROGRAM)
        # The reference runs on the folder's own DLLs and plugins, beside the program.
        cls.reference_program = os.path.join(folder, os.path.basename(COUNT_REFERENCE))
        shutil.copy(COUNT_REFERENCE, cls.reference_program)
        cls.prefix = os.path.join(_work, "prefix-%ddpi" % cls.dpi)
        make_prefix(cls.prefix, cls.dpi)
        cls.server = XServer(dpi=cls.dpi).__enter__()

    def environment(self, **extra):
        return wine_environment(self.prefix, self.server, **extra)

    def quiz(self, *arguments, **environment):
        return WineQuizWindow(self.server, [WINE, self.program, *arguments], **self.environment(**environment))

    def reference(self, count):
        return WineQuizWindow(self.server, [WINE, self.reference_program, str(count)], **self.environment())

    def test_title(self):
        with self.quiz() as quiz:
            self.assertEqual(window_title(quiz), TITLE)
            self.assertEqual(quiz.close(), 0)

    def test_title_bar_shows_the_programs_icon(self):
        with self.quiz() as quiz:
            alike, opaque = title_bar_icon_likeness(quiz, self.program)
            self.assertEqual(quiz.close(), 0)
        self.assertGreaterEqual(alike, 0.9 * opaque, "%d of the icon's %d opaque pixels shown in the title bar"
                                % (alike, opaque))

    def test_non_ascii_arguments(self):
        """Windows hands main the arguments in the local code page, which holds Cyrillic in a
        Ukrainian locale and not in an English one; either way the session is the same."""
        for locale in ("uk_UA.UTF-8", "en_US.UTF-8"):
            with self.subTest(locale=locale):
                status = click_through([WINE, self.program, *ARGUMENTS], self.server,
                                       self.environment(LANG=locale, LC_ALL=locale), SESSION_TIMEOUT)
                self.assertEqual(status, 0)

    # Wine passes no QT_* variable on and takes its resolution from the prefix, not the X server:
    # ScaledWineWindowTest stands for it.
    test_scaled_desktop = None


class ScaledWineWindowTest(unittest.TestCase):
    """At 144 dpi, as Windows' display settings set it, the window is half as large again."""

    @classmethod
    def setUpClass(cls):
        cls.program = os.path.join(unpacked_folder(), PROGRAM)
        cls.prefix = os.path.join(_work, "prefix-144dpi")
        make_prefix(cls.prefix, 144)
        cls.server = XServer(dpi=144).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def test_window_is_one_and_a_half_times_as_large(self):
        with WineQuizWindow(self.server, [WINE, self.program], **wine_environment(self.prefix, self.server)) as quiz:
            for size, layout in zip(quiz.size, (WIDTH, HEIGHT)):
                self.assertAlmostEqual(size, 1.5 * layout, delta=1)
            quiz.click(NEXT, where=QUESTION_BOX)
            self.assertEqual(quiz.close(), 0, "the scaled window did not end cleanly")

    def test_whole_session(self):
        status = click_through([WINE, self.program, *ARGUMENTS], self.server,
                               wine_environment(self.prefix, self.server), SESSION_TIMEOUT)
        self.assertEqual(status, 0)


class ColourSchemeWineTest(visible_state.VisibleStateChecks, unittest.TestCase):
    """Every text readable and every change seen, as on Linux, under the colours of Windows'
    high-contrast and dark settings, which Windows keeps in the registry."""

    def test_every_text_readable_and_every_change_seen(self):
        program = os.path.join(unpacked_folder(), PROGRAM)
        for name in ("white-on-black", "black-on-white", "dark"):
            prefix = os.path.join(_work, "prefix-" + name)
            make_prefix(prefix, 96, colours=colourschemes.scheme(name).windows_colours())
            with XServer(dpi=96) as server, \
                    WineQuizWindow(server, [WINE, program], **wine_environment(prefix, server)) as quiz:
                pictures = visible_state.Pictures(quiz)
                self.assertEveryTextReadable(pictures, 1, scheme=name)
                self.assertEveryChangeStandsOut(pictures, 1, scheme=name)
                self.assertEqual(quiz.close(), 0, "under %s the program did not end cleanly" % name)


GROUPS = {"folder": FolderTest, "window": WineWindowTest, "scaled": ScaledWineWindowTest,
          "colours": ColourSchemeWineTest}

if __name__ == "__main__":
    if len(sys.argv) not in (4, 5) or sys.argv[4:] and sys.argv[4] not in GROUPS:
        sys.exit(__doc__)
    ARCHIVE, COUNT_REFERENCE, OBJDUMP = sys.argv[1:4]
    unittest.main(argv=sys.argv[:1] + [GROUPS[group].__name__ for group in sys.argv[4:]], verbosity=2)
