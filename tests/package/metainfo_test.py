# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
# SPDX-License-Identifier: MIT
"""Writes the metainfo from its template as this release's build writes it, with and without a web
address for the screenshots and a homepage, and holds each to this release's AppStream validator,
pedantic, and to the pictures in docs/."""
import os
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

from quiztest.appstream import validation_faults

SOURCE_DIR = os.environ["SOURCE_DIR"]
APP_ID = os.environ["APP_ID"]
DEVELOPER_TAG = os.environ["DEVELOPER_TAG"]
DEVELOPER = "Legal Statistics Quiz contributors"


def run(*command):
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        raise AssertionError(f"{' '.join(command)} failed with {result.returncode}:\n{result.stdout}")
    return result.stdout


class MetainfoTest(unittest.TestCase):
    def write_metainfo(self, base_url, homepage=""):
        scratch = self.enterContext(tempfile.TemporaryDirectory())
        path = os.path.join(scratch, f"{APP_ID}.metainfo.xml")
        run(os.environ["CMAKE"], f"-DTEMPLATE={SOURCE_DIR}/data/{APP_ID}.metainfo.xml.in", f"-DOUTPUT={path}",
            f"-DSCREENSHOT_BASE_URL={base_url}", f"-DHOMEPAGE_URL={homepage}", f"-DDEVELOPER_TAG={DEVELOPER_TAG}",
            "-P", f"{SOURCE_DIR}/cmake/WriteMetainfo.cmake")
        return path

    def test_homepage_is_named_only_where_given(self):
        for homepage, expected in [("", []), ("https://quiz.example/", ["https://quiz.example/"])]:
            with self.subTest(homepage=homepage):
                path = self.write_metainfo("", homepage)
                faults = validation_faults(path)
                self.assertFalse(faults, faults)
                component = ElementTree.parse(path).getroot()
                self.assertEqual([url.text for url in component.findall("url[@type='homepage']")], expected)
                # AppStream 0.16 asks for no developer, so its validator would not notice one lost.
                self.assertEqual(component.findtext("developer/name") or component.findtext("developer_name"),
                                 DEVELOPER)

    def test_screenshots_are_the_pictures_in_docs_at_the_given_address(self):
        for base_url, expected in [
                ("", []),
                ("https://pictures.example/quiz/docs", ["https://pictures.example/quiz/docs/question.png",
                                                        "https://pictures.example/quiz/docs/results.png"]),
                ("https://pictures.example/docs/", ["https://pictures.example/docs/question.png",
                                                    "https://pictures.example/docs/results.png"])]:
            with self.subTest(base_url=base_url):
                path = self.write_metainfo(base_url)
                faults = validation_faults(path)
                self.assertFalse(faults, faults)
                with open(path, encoding="utf-8") as file:
                    self.assertNotRegex(file.read(), r"@[A-Z_]+@")
                screenshots = ElementTree.parse(path).getroot().findall("screenshots/screenshot")
                self.assertEqual([shot.findtext("image") for shot in screenshots], expected)
                if screenshots:
                    self.assertEqual(screenshots[0].get("type"), "default")
                for url in expected:
                    picture = os.path.join(SOURCE_DIR, "docs", url.rpartition("/")[2])
                    self.assertTrue(os.path.isfile(picture), f"{url} names no picture in docs/")


if __name__ == "__main__":
    unittest.main(verbosity=2)
