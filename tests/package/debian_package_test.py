# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Builds the quiz's Debian package and checks it as a user gets it: its control fields, its
files, what Debian's own checkers say of it, and its binary started from the unpacked package on
an X server of its own."""
import configparser
import glob
import gzip
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from Xlib import X, display, error

from quiztest.appstream import validate_tree, validation_faults
from quiztest.waiting import wait_until
from quiztest.windowmanager import ask_to_close
from quiztest.xserver import XServer, kill_if_running

PACKAGE_NAME = os.environ["PACKAGE_NAME"]
APP_ID = os.environ["APP_ID"]
QT_MAJOR = os.environ["QT_MAJOR"]

BINARY = f"usr/bin/{PACKAGE_NAME}"
DESKTOP_ENTRY = f"usr/share/applications/{APP_ID}.desktop"
METAINFO = f"usr/share/metainfo/{APP_ID}.metainfo.xml"
ICON = f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg"
MANUAL_PAGE = f"usr/share/man/man1/{PACKAGE_NAME}.1.gz"
COPYRIGHT = f"usr/share/doc/{PACKAGE_NAME}/copyright"
CHANGELOG = f"usr/share/doc/{PACKAGE_NAME}/changelog.gz"
LICENSES_DIR = os.path.join(os.environ["SOURCE_DIR"], "LICENSES")

APPSTREAM_TAG_FOR_ACCEPTED_NOTES = 'appstream-metadata-validation-failed Problems reported by "appstreamcli validate-tree".'
STARTUP_TIMEOUT = 30
CLOSE_TIMEOUT = 30


def run(*command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed with {result.returncode}:\n{result.stdout}")
    return result.stdout


def parse_depends(line):
    """Maps every package named in a Depends line to its version constraint ('' if none)."""
    packages = {}
    for alternatives in line.split(","):
        for alternative in alternatives.split("|"):
            match = re.fullmatch(r"\s*([a-z0-9][a-z0-9+.-]*)\s*(?:\(([^)]*)\))?\s*", alternative)
            if match is None:
                raise AssertionError(f"malformed dependency {alternative!r} in {line!r}")
            packages[match.group(1)] = match.group(2) or ""
    return packages


def words(text):
    return " ".join(text.split())


def dep5_paragraphs(path):
    """The paragraphs of a machine-readable copyright file, as {field: value} with each value's
    continuation lines unfolded and a lone "." kept as a paragraph break."""
    with open(path, encoding="utf-8") as file:
        blocks = file.read().strip().split("\n\n")
    paragraphs = []
    for block in blocks:
        fields = {}
        for line in block.splitlines():
            if line.startswith(" "):
                fields[name] += "\n" + ("" if line.strip() == "." else line[1:])
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        paragraphs.append(fields)
    return paragraphs


def read_desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


class DebianPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="scratch-", dir=os.environ["SCRATCH_PARENT"])
        cls.addClassCleanup(shutil.rmtree, cls.scratch)
        run(os.environ["CPACK"], "-G", "DEB", "--config", os.environ["CPACK_CONFIG"], "-B", cls.scratch)
        packages = glob.glob(os.path.join(cls.scratch, "*.deb"))
        if len(packages) != 1:
            raise AssertionError(f"expected one package, cpack made {packages}")
        cls.package = packages[0]
        cls.root = os.path.join(cls.scratch, "root")
        run("dpkg-deb", "-x", cls.package, cls.root)

    def control_field(self, field):
        return run("dpkg-deb", "-f", self.package, field).strip()

    def test_control_fields(self):
        architecture = run("dpkg", "--print-architecture").strip()
        for field, expected in [("Package", PACKAGE_NAME),
                                ("Version", os.environ["PACKAGE_VERSION"]),
                                ("Section", "education"),
                                ("Architecture", architecture)]:
            with self.subTest(field=field):
                self.assertEqual(self.control_field(field), expected)
        self.assertRegex(self.control_field("Maintainer"), r"^\S.* <[^@\s]+@[^@\s]+>$")

    def test_description_is_in_english_and_ukrainian(self):
        synopsis, *body = self.control_field("Description").splitlines()
        self.assertRegex(synopsis, r"^[ -~]+$")
        cyrillic = re.compile("[\u0400-\u04ff]")
        english = [line for line in body if re.search("[A-Za-z]{3}", line) and not cyrillic.search(line)]
        ukrainian = [line for line in body if cyrillic.search(line)]
        self.assertTrue(english, f"no English paragraph in {body}")
        self.assertTrue(ukrainian, f"no Ukrainian paragraph in {body}")

    def test_depends_on_computed_libraries_and_fallback_font(self):
        depends = parse_depends(self.control_field("Depends"))
        self.assertIn("fonts-paratype", depends)
        if QT_MAJOR == "6":
            self.assertIn("qt6-qpa-plugins", depends)
        for library in [f"libqt{QT_MAJOR}widgets", f"libqt{QT_MAJOR}gui", f"libqt{QT_MAJOR}core", "libstdc++", "libc6"]:
            with self.subTest(library=library):
                found = [name for name in depends if name.startswith(library)]
                self.assertTrue(found, f"nothing like {library} in {sorted(depends)}")
                # Only dpkg-shlibdeps writes the lowest version from the symbols the binary uses.
                self.assertRegex(depends[found[0]], r"^>= \S+$")

    def test_file_list_is_exactly_the_desktop_program(self):
        listing = run("dpkg-deb", "-c", self.package).splitlines()
        files = {line.split()[-1]: line.split()[0] for line in listing if line.startswith("-")}
        self.assertEqual(set(files), {"./" + path for path in [BINARY, DESKTOP_ENTRY, METAINFO, ICON,
                                                               MANUAL_PAGE, COPYRIGHT, CHANGELOG]})
        self.assertEqual(files["./" + BINARY], "-rwxr-xr-x")
        self.assertFalse([line for line in listing if not line.startswith(("-", "d"))],
                         "the package holds links or special files")

    def test_desktop_entry_and_metainfo_name_the_packaged_files(self):
        entry = read_desktop_entry(os.path.join(self.root, DESKTOP_ENTRY))
        self.assertEqual(entry["Exec"], os.path.basename(BINARY))
        self.assertEqual(entry["Icon"], APP_ID)
        self.assertIn("Education", entry["Categories"].split(";"))
        component = ElementTree.parse(os.path.join(self.root, METAINFO)).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"), os.path.basename(DESKTOP_ENTRY))
        self.assertEqual(component.findtext("provides/binary"), os.path.basename(BINARY))

    def test_lintian_says_nothing(self):
        # -I adds the informational tags, among them the hardening and stripping checks.
        result = subprocess.run(["lintian", "-I", "--fail-on", "none", self.package],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        tags = [line for line in result.stdout.splitlines() if line.strip()]
        # Lintian 2.122 (Debian 13) has the AppStream validator judge the package's files and names
        # none of what it said; what it says beyond the notes the metainfo draws by design is a fault.
        faults, made = validate_tree(self.root, os.path.join(self.root, METAINFO))
        self.assertFalse(faults, faults)
        if made:
            tags = [tag for tag in tags if not tag.endswith(": " + APPSTREAM_TAG_FOR_ACCEPTED_NOTES)]
        self.assertFalse(tags, "lintian says:\n" + "\n".join(tags))

    def test_packaged_metainfo_passes_pedantic_validation(self):
        faults = validation_faults(os.path.join(self.root, METAINFO))
        self.assertFalse(faults, faults)

    def test_changelog_and_metainfo_release_the_package_version_on_one_date(self):
        changelog = os.path.join(self.scratch, "changelog")
        with gzip.open(os.path.join(self.root, CHANGELOG)) as packed, open(changelog, "wb") as plain:
            plain.write(packed.read())
        release = ElementTree.parse(os.path.join(self.root, METAINFO)).getroot().find("releases/release")
        self.assertEqual(run("dpkg-parsechangelog", "-l", changelog, "-S", "Source").strip(), PACKAGE_NAME)
        for source, version in [("changelog", run("dpkg-parsechangelog", "-l", changelog, "-S", "Version").strip()),
                                ("metainfo", release.get("version"))]:
            with self.subTest(source=source):
                self.assertEqual(version, os.environ["PACKAGE_VERSION"])
        changelog_date = run("date", "-u", "-d", run("dpkg-parsechangelog", "-l", changelog, "-S", "Date").strip(),
                             "+%Y-%m-%d").strip()
        self.assertEqual(release.get("date"), changelog_date)

    def test_copyright_holds_every_licence_of_the_project_word_for_word(self):
        paragraphs = dep5_paragraphs(os.path.join(self.root, COPYRIGHT))
        self.assertRegex(paragraphs[0].get("Format", ""), r"/copyright-format/1\.0/?$")
        # A License field is the licence's name, then on the lines below either its text or
        # where Debian keeps it.
        licences = [(paragraph["License"].partition("\n"), "Files" in paragraph)
                    for paragraph in paragraphs if "License" in paragraph]
        used = {name for (name, _, _), names_files in licences if names_files}
        self.assertEqual(used, {name[:-len(".txt")] for name in os.listdir(LICENSES_DIR)})
        for name in sorted(used):
            with self.subTest(licence=name), open(os.path.join(LICENSES_DIR, name + ".txt"), encoding="utf-8") as file:
                project_text = words(file.read())
                texts = [text for (licence, _, text), _ in licences if licence == name and text]
                self.assertTrue(texts, f"neither the text of {name} nor where to find it")
                common = re.findall(r"'(/usr/share/common-licenses/[^']+)'", texts[0])
                if common:
                    with open(common[0], encoding="utf-8") as common_file:
                        self.assertEqual(words(common_file.read()), project_text)
                else:
                    self.assertIn(words(texts[0]), project_text)

    def test_packaged_binary_starts_and_closes_through_the_window_manager_protocol(self):
        entry = read_desktop_entry(os.path.join(self.root, DESKTOP_ENTRY))
        server = self.enterContext(XServer())
        connection = display.Display(server.display)
        self.addCleanup(connection.close)
        quiz = self.start_quiz(server)

        window = self.wait_for_window(connection, quiz, entry["StartupWMClass"])
        self.assertIsNone(window.get_full_property(connection.intern_atom("_NET_WM_ICON"), X.AnyPropertyType),
                          "the window sets an icon of its own")
        self.assertIn(connection.intern_atom("WM_DELETE_WINDOW"), window.get_wm_protocols())
        ask_to_close(connection, window)

        try:
            status = quiz.wait(timeout=CLOSE_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.fail(f"the quiz was still running {CLOSE_TIMEOUT} s after WM_DELETE_WINDOW")
        self.assertEqual(status, 0, self.quiz_output(quiz))

    def start_quiz(self, server):
        log = open(os.path.join(self.scratch, "quiz.log"), "w")
        self.addCleanup(log.close)
        quiz = subprocess.Popen([os.path.join(self.root, BINARY)], env=server.environment(),
                                stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(kill_if_running, quiz)
        return quiz

    def quiz_output(self, quiz):
        with open(os.path.join(self.scratch, "quiz.log")) as log:
            return f"quiz exited with {quiz.returncode}:\n{log.read()}"

    def wait_for_window(self, connection, quiz, window_class):
        def window():
            if quiz.poll() is not None:
                self.fail(self.quiz_output(quiz))
            return self.find_viewable_window(connection, window_class)

        return wait_until(window, f"a viewable window of class {window_class}", STARTUP_TIMEOUT, 0.1)

    @staticmethod
    def find_viewable_window(connection, window_class):
        for window in connection.screen().root.query_tree().children:
            try:
                if (window.get_wm_class() or (None,))[0] == window_class \
                        and window.get_attributes().map_state == X.IsViewable:
                    return window
            except error.BadWindow:
                continue
        return None


if __name__ == "__main__":
    unittest.main(verbosity=2)
