# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The SCORM 1.2 package a learning platform takes: its manifest valid against the schemas inside it,
one course of one item that launches the page, every file listed, and nothing a platform does not need.

Usage: test_scorm_package.py PACKAGE_ZIP SITE_DIR
"""

import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
import zipfile

from quiztest.quizfacts import TITLE

PACKAGE = None
SITE = None

CP = "http://www.imsproject.org/xsd/imscp_rootv1p1p2"
ADLCP = "http://www.adlnet.org/xsd/adlcp_rootv1p2"
MD = "http://www.imsglobal.org/xsd/imsmd_rootv1p2p1"
NAMESPACES = {"cp": CP, "adlcp": ADLCP, "md": MD}
SCHEMAS = {CP: "imscp_rootv1p1p2.xsd", ADLCP: "adlcp_rootv1p2.xsd", MD: "imsmd_rootv1p2p1.xsd"}
# Imported by the other three, for the xml: attributes.
XML_SCHEMA = "ims_xml.xsd"
# A manifest names the schemas of its namespaces; xmllint takes one, which here imports them all, each
# checked strictly where the package's manifest steps out of the content packaging namespace.
ALL_SCHEMAS = ('<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema">%s</xsd:schema>'
               % "".join('<xsd:import namespace="%s" schemaLocation="%s"/>' % item for item in SCHEMAS.items()))
APP_ONLY = ("sw.js", "manifest.webmanifest", "icon-192.png", "icon-512.png")
# A platform sends files as they are stored: the program goes in packed, its site's gzip copy.
PROGRAM = "legal-statistics-quiz.wasm"
PACKED_PROGRAM = PROGRAM + ".gz"


def manifest_with(change):
    """The package's manifest with one text replaced, for faults the validation must find."""
    def make(text):
        changed = text.replace(*change)
        assert changed != text, "the manifest holds no %r" % change[0]
        return changed
    return make


class ScormPackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="quiz-scorm-")
        with zipfile.ZipFile(PACKAGE) as z:
            cls.names = z.namelist()
            z.extractall(cls.folder)
        with open(os.path.join(cls.folder, "imsmanifest.xml"), encoding="utf-8") as f:
            cls.manifest_text = f.read()
        cls.manifest = ElementTree.fromstring(cls.manifest_text.encode())

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def validate(self, text):
        """xmllint's verdict on a manifest against the schemas the package carries."""
        with open(os.path.join(self.folder, "all-schemas.xsd"), "w") as f:
            f.write(ALL_SCHEMAS)
        path = os.path.join(self.folder, "manifest-under-test.xml")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return subprocess.run(["xmllint", "--noout", "--schema", os.path.join(self.folder, "all-schemas.xsd"), path],
                              capture_output=True, text=True)

    def test_manifest_valid_against_the_scorm_schemas_and_faults_found(self):
        cases = [
            ("the package's manifest", lambda text: text, True),
            ("a pass mark a teacher wrote in", manifest_with(("</item>", "<adlcp:masteryscore>70</adlcp:masteryscore></item>")),
             True),
            ("a resource of another SCORM type", manifest_with(('adlcp:scormtype="sco"', 'adlcp:scormtype="lesson"')),
             False),
            ("a file without its address", manifest_with(('<file href="index.html"/>', "<file/>")), False),
            ("an element the metadata does not know",
             manifest_with(("<imsmd:language>", "<imsmd:tongue>uk</imsmd:tongue><imsmd:language>")), False),
        ]
        for name, change, valid in cases:
            with self.subTest(manifest=name):
                result = self.validate(change(self.manifest_text))
                self.assertEqual(valid, result.returncode == 0, result.stderr)
                if valid:
                    self.assertIn("validates", result.stderr)

    def test_schemas_and_manifest_at_the_top(self):
        for name in ["imsmanifest.xml", XML_SCHEMA] + list(SCHEMAS.values()):
            with self.subTest(file=name):
                self.assertIn(name, self.names)

    def test_one_course_of_one_item_that_launches_the_page_titled_as_the_window(self):
        organizations = self.manifest.find("cp:organizations", NAMESPACES)
        found = organizations.findall("cp:organization", NAMESPACES)
        self.assertEqual(1, len(found))
        organization = found[0]
        self.assertEqual(organization.get("identifier"), organizations.get("default"))
        self.assertEqual(TITLE, organization.findtext("cp:title", namespaces=NAMESPACES))
        items = organization.findall(".//cp:item", NAMESPACES)
        self.assertEqual(1, len(items))
        self.assertEqual(TITLE, items[0].findtext("cp:title", namespaces=NAMESPACES))
        resources = self.manifest.findall("cp:resources/cp:resource", NAMESPACES)
        self.assertEqual(1, len(resources))
        resource = resources[0]
        self.assertEqual(resource.get("identifier"), items[0].get("identifierref"))
        self.assertEqual("sco", resource.get("{%s}scormtype" % ADLCP))
        self.assertEqual("webcontent", resource.get("type"))
        self.assertEqual("index.html", resource.get("href"))
        general = self.manifest.find("cp:metadata/md:lom/md:general", NAMESPACES)
        self.assertEqual(TITLE, general.findtext("md:title/md:langstring", namespaces=NAMESPACES))
        self.assertEqual("uk", general.findtext("md:language", namespaces=NAMESPACES))

    def test_every_file_listed_and_nothing_a_platform_does_not_need(self):
        listed = [f.get("href") for f in self.manifest.findall("cp:resources/cp:resource/cp:file", NAMESPACES)]
        self.assertEqual(len(listed), len(set(listed)), "a file is listed twice")
        shipped = set(self.names) - {"imsmanifest.xml", XML_SCHEMA} - set(SCHEMAS.values())
        self.assertEqual(shipped, set(listed))
        self.assertEqual([], [n for n in self.names if "/" in n], "the package has folders")
        self.assertEqual([], [n for n in self.names if n.endswith((".gz", ".br")) and n != PACKED_PROGRAM
                              or n in APP_ONLY or n == PROGRAM])

    def test_program_as_on_the_site_and_the_page_without_the_app(self):
        site = {n for n in os.listdir(SITE) if not n.endswith((".gz", ".br")) and n not in APP_ONLY} - {PROGRAM}
        self.assertEqual(site | {PACKED_PROGRAM}, set(self.names) - {"imsmanifest.xml", XML_SCHEMA} - set(SCHEMAS.values()))
        for name in self.names:
            if name.endswith((".xml", ".xsd")) or name == "index.html":
                continue
            with self.subTest(file=name):
                with open(os.path.join(self.folder, name), "rb") as packaged, \
                        open(os.path.join(SITE, name), "rb") as site:
                    self.assertEqual(site.read(), packaged.read())
        with open(os.path.join(self.folder, "index.html"), encoding="utf-8") as f:
            page = f.read()
        with open(os.path.join(SITE, "index.html"), encoding="utf-8") as f:
            site_page = f.read()
        self.assertIn('rel="manifest"', site_page)
        self.assertNotIn('rel="manifest"', page)
        self.assertIn('<script src="scorm.js">', page)
        with open(os.path.join(SITE, PROGRAM), "rb") as program, \
                gzip.open(os.path.join(self.folder, PACKED_PROGRAM)) as packed:
            self.assertEqual(program.read(), packed.read())
        self.assertIn("name: '%s'" % PACKED_PROGRAM, page)
        self.assertIn("name: '%s'" % PROGRAM, site_page)


def main():
    global PACKAGE, SITE
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    PACKAGE, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
