# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The Windows installer as a school deploys it: read from outside with msitools, then installed,
uninstalled, upgraded and downgraded silently with msiexec in a fresh Wine prefix on a private X
server, where the installed quiz is started from its shortcut's target.

usage: test_msi_package.py MSI ZIP PRODUCT_WXS FILES_WXS WIXL
"""

import configparser
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import uuid

from quiztest.quizfacts import TITLE
from quiztest.xserver import XServer
import portablezip
from exeresources import icon_group, version_resource, version_string
from shelllink import read_shell_link
from wine import WINE, host_path, make_prefix, registry, run, wait_for_wineserver, windows_path, wine_environment
from winewindow import WineQuizWindow, title_bar_icon_likeness, window_title

INSTALLER = ARCHIVE = PRODUCT_WXS = FILES_WXS = WIXL = None
PROGRAM = "legal-statistics-quiz.exe"
# Windows Installer knows every version of the quiz by it: with another, a new version would be
# installed beside the old one.
UPGRADE_CODE = "{5EE9943D-CCA3-4B65-B5FB-AE9871271435}"
OLDER_VERSION = "0.9.0"
COMPONENT_64_BIT = 256
DESKTOP_ENTRY = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                             "ua.legalstatistics.quiz.desktop")
UNINSTALL = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall"
UNINSTALL_32_BIT = r"HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall"
UPGRADE_CODES = r"HKLM\Software\Classes\Installer\UpgradeCodes"
# Windows puts the shortcuts of a per-machine installation into the Start menu of all users
# ("Common Programs", in ProgramData); Wine's msi puts them into the installing user's.
START_MENU = (r"HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders", "Programs")
# Windows Installer's own folder and the keys of its books, which Windows has from the start and a
# fresh Wine prefix only from the first installation on; they stay, empty, as on Windows.
WINDOWS_INSTALLER_FOLDERS = {r"windows\Installer"}
WINDOWS_INSTALLER_KEYS = {
    r"HKLM\Software\Classes\Installer\Features",
    r"HKLM\Software\Classes\Installer\Products",
    UPGRADE_CODES,
    r"HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UpgradeCodes",
    r"HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Components",
    r"HKLM\Software\Microsoft\Windows\CurrentVersion\Installer\UserData\S-1-5-18\Products",
}
# msiexec's status when a launch condition stops an installation, ERROR_INSTALL_FAILURE, of which
# Wine's exit status, as any Unix one, keeps the low byte.
INSTALL_FAILURE = 1603 & 0xFF
# What each step does, msiexec's action and the package it is run on, msiexec's status, and which
# package's version is installed after it (None: nothing at all).
STEPS = [
    ("install", "/i", "current", 0, "current"),
    ("uninstall", "/x", "current", 0, None),
    ("install an older version", "/i", "older", 0, "older"),
    ("upgrade it", "/i", "current", 0, "current"),
    ("downgrade", "/i", "older", INSTALL_FAILURE, "current"),
    ("uninstall", "/x", "current", 0, None),
]

_work = None


def setUpModule():
    global _work
    _work = tempfile.mkdtemp(prefix="quiz-windows-msi-")


def tearDownModule():
    shutil.rmtree(_work, ignore_errors=True)


def unpacked_folder():
    """The zip's one folder, unpacked once for every test of the run."""
    return portablezip.unpacked_folder(ARCHIVE, os.path.join(_work, "unpacked"))


def folder_files(folder):
    """Every file under folder by its path there, with the SHA-256 of its bytes."""
    files = {}
    for directory, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(directory, name)
            with open(path, "rb") as content:
                files[os.path.relpath(path, folder)] = hashlib.sha256(content.read()).hexdigest()
    return files


def product_name():
    """The Latin name of the desktop entry: wixl would drop the letters of the Ukrainian one."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(DESKTOP_ENTRY, encoding="utf-8")
    return entry["Desktop Entry"]["Name"]


def program_version(key):
    return version_string(version_resource(os.path.join(unpacked_folder(), PROGRAM)), key)


def install_folder():
    return "C:\\Program Files\\%s\\" % product_name()


def table(installer, name):
    """The rows of a table of the installer's database; msiinfo heads them with three lines of its own."""
    exported = subprocess.run(["msiinfo", "export", installer, name], stdout=subprocess.PIPE, check=True,
                              timeout=60).stdout.decode("utf-8")
    return [line.split("\t") for line in exported.splitlines()[3:]]


def summary(installer):
    text = subprocess.run(["msiinfo", "suminfo", installer], stdout=subprocess.PIPE, check=True,
                          timeout=60).stdout.decode("utf-8")
    return dict(line.split(": ", 1) for line in text.splitlines() if ": " in line)


def packed_guid(guid):
    """A GUID as Windows Installer writes it into its registry keys: each of the first three groups
    reversed, and each byte of the others with its two digits swapped."""
    digits = guid.strip("{}").replace("-", "")
    rest = digits[16:]
    return digits[7::-1] + digits[11:7:-1] + digits[15:11:-1] + "".join(rest[i + 1] + rest[i] for i in range(0, 16, 2))


def older_installer():
    """An installer of the same files at a lower version, written as cpack writes the installer
    but with a product code of its own, as a build of that version has."""
    installer = os.path.join(_work, "older.msi")
    result = subprocess.run([WIXL, "--arch", "x64", "--output", installer, "--define", "Version=" + OLDER_VERSION,
                             "--define", "ProductCode={%s}" % str(uuid.uuid4()).upper(), "--define", "SourceDir=.",
                             PRODUCT_WXS, FILES_WXS],
                            cwd=unpacked_folder(), stderr=subprocess.PIPE, timeout=300)
    if result.returncode != 0 or result.stderr:
        raise AssertionError("wixl did not write the older installer:\n" + result.stderr.decode(errors="replace"))
    return installer


class InstallerContentsTest(unittest.TestCase):
    """The installer's database as msitools read it."""

    def test_product(self):
        properties = {row[0]: row[1] for row in table(INSTALLER, "Property")}
        for name, expected in [("ProductName", product_name()), ("ProductVersion", program_version("ProductVersion")),
                               ("Manufacturer", program_version("CompanyName")), ("UpgradeCode", UPGRADE_CODE),
                               ("ALLUSERS", "1")]:
            with self.subTest(property=name):
                self.assertEqual(properties.get(name), expected)

    def test_for_64_bit_windows_alone(self):
        """wixl makes a component for 32-bit Windows unless told otherwise, and says nothing."""
        platform = summary(INSTALLER)["Template"]
        self.assertTrue(platform.startswith("x64;"), platform)
        for component, _, _, attributes, *_ in table(INSTALLER, "Component"):
            with self.subTest(component=component):
                self.assertTrue(int(attributes) & COMPONENT_64_BIT)

    def test_holds_the_zips_files_byte_for_byte(self):
        extracted = os.path.join(_work, "extracted")
        subprocess.run(["msiextract", "--directory", extracted, INSTALLER], stdout=subprocess.DEVNULL, check=True,
                       timeout=120)
        self.assertEqual(folder_files(os.path.join(extracted, product_name())), folder_files(unpacked_folder()))


def prefix_contents(prefix):
    """Every folder and file on the prefix's drive C:, and every registry key and value, by name."""
    drive = os.path.join(prefix, "drive_c")
    paths = set()
    for directory, folders, files in os.walk(drive):
        paths.update(os.path.relpath(os.path.join(directory, name), drive).replace("/", "\\")
                     for name in folders + files)
    keys = registry(prefix)
    values = {"%s: %s" % (key, name) for key, named in keys.items() for name in named}
    return paths, set(keys), values


class InstallerUnderWineTest(unittest.TestCase):
    """msiexec in a fresh prefix, as Group Policy or Intune runs it on a school's machines."""

    @classmethod
    def setUpClass(cls):
        cls.packages = {"current": INSTALLER, "older": older_installer()}
        cls.versions = {"current": program_version("ProductVersion"), "older": OLDER_VERSION}
        if [int(n) for n in OLDER_VERSION.split(".")] >= [int(n) for n in cls.versions["current"].split(".")]:
            raise AssertionError("%s is no older than the quiz's version" % OLDER_VERSION)
        cls.prefix = os.path.join(_work, "prefix")
        make_prefix(cls.prefix, 96)
        cls.untouched = prefix_contents(cls.prefix)
        cls.server = XServer(dpi=96).__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def test_install_uninstall_upgrade_and_downgrade(self):
        for what, action, package, expected_status, installed in STEPS:
            with self.subTest(step=what):
                status = run(self.prefix, self.server, ["msiexec", action, windows_path(self.packages[package]), "/qn"])
                wait_for_wineserver(self.prefix, self.server)
                self.assertEqual(status, expected_status, "msiexec's status")
                if installed:
                    self.assertInstalled(self.versions[installed])
                else:
                    self.assertNothingLeft()

    def assertInstalled(self, version):
        keys = registry(self.prefix)
        self.assertAppsAndFeaturesEntry(keys, version)
        self.assertEqual(folder_files(host_path(self.prefix, install_folder())), folder_files(unpacked_folder()))
        folder, name = START_MENU
        shortcut = read_shell_link(host_path(self.prefix, "%s\\%s.lnk" % (keys[folder][name], product_name())))
        self.assertEqual(shortcut.target, install_folder() + PROGRAM)
        self.assertEqual(shortcut.working_directory, install_folder())
        self.assertIsNotNone(shortcut.icon_location, "the shortcut names no icon")
        self.assertEqual(icon_group(host_path(self.prefix, shortcut.icon_location)),
                         icon_group(os.path.join(unpacked_folder(), PROGRAM)), "the shortcut shows another icon")
        self.assertStarts(shortcut.target)

    def assertAppsAndFeaturesEntry(self, keys, version):
        entries = {key: values for key, values in keys.items()
                   if key.rsplit("\\", 1)[0] in (UNINSTALL, UNINSTALL_32_BIT)
                   and values.get("DisplayName") == product_name()}
        self.assertEqual(len(entries), 1, "Apps and Features lists %s" % sorted(entries))
        (key, entry), = entries.items()
        self.assertTrue(key.startswith(UNINSTALL + "\\"), "%s is not in the 64-bit registry" % key)
        for name, expected in [("DisplayVersion", version), ("InstallLocation", install_folder()),
                               ("DisplayIcon", install_folder() + PROGRAM)]:
            self.assertEqual(entry.get(name), expected, name)
        related = keys.get(UPGRADE_CODES + "\\" + packed_guid(UPGRADE_CODE), {})
        self.assertEqual(len(related), 1, "Windows Installer knows %d products of the quiz" % len(related))

    def assertStarts(self, program):
        with WineQuizWindow(self.server, [WINE, program], **wine_environment(self.prefix, self.server)) as quiz:
            self.assertEqual(window_title(quiz), TITLE)
            alike, opaque = title_bar_icon_likeness(quiz, host_path(self.prefix, program))
            self.assertEqual(quiz.close(), 0)
        self.assertGreaterEqual(alike, 0.9 * opaque, "%d of the icon's %d opaque pixels shown in the title bar"
                                % (alike, opaque))

    def assertNothingLeft(self):
        paths, keys, values = prefix_contents(self.prefix)
        untouched_paths, untouched_keys, untouched_values = self.untouched
        self.assertEqual(sorted(paths - untouched_paths - WINDOWS_INSTALLER_FOLDERS), [], "files left")
        self.assertEqual(sorted(keys - untouched_keys - WINDOWS_INSTALLER_KEYS), [], "registry keys left")
        self.assertEqual(sorted(values - untouched_values), [], "registry values left")


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    INSTALLER, ARCHIVE, PRODUCT_WXS, FILES_WXS, WIXL = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
