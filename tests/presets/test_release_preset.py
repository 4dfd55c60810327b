# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Configures the whole project into a folder of its own as `cmake --preset release` does, with
QUIZ_QT_MAJOR unset or empty in the environment, as a user's shell or a script that never sourced
scripts/desktop-qt.sh leaves it.

usage: test_release_preset.py CMAKE SOURCE_DIR
"""

import os
import subprocess
import sys
import tempfile
import unittest

CMAKE = SOURCE_DIR = None


def cache_entries(build_dir):
    """The build's CMake cache as {name: value}."""
    entries = {}
    with open(os.path.join(build_dir, "CMakeCache.txt"), encoding="utf-8") as cache:
        for line in cache:
            name, equals, value = line.rstrip("\n").partition("=")
            if equals and not name.startswith(("#", "//")):
                entries[name.partition(":")[0]] = value
    return entries


class ReleasePresetTest(unittest.TestCase):
    def configure(self, environment):
        build_dir = self.enterContext(tempfile.TemporaryDirectory(prefix="release-preset-"))
        result = subprocess.run([CMAKE, "-S", SOURCE_DIR, "--preset", "release", "-B", build_dir],
                                env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)
        return cache_entries(build_dir)

    def test_configures_on_qt5_without_a_toolkit_named(self):
        without = {name: value for name, value in os.environ.items() if name != "QUIZ_QT_MAJOR"}
        for case, environment in [("unset", without), ("empty", dict(without, QUIZ_QT_MAJOR=""))]:
            with self.subTest(QUIZ_QT_MAJOR=case):
                cache = self.configure(environment)
                self.assertTrue(cache.get("Qt5Widgets_DIR", "").startswith("/"),
                                f"no Qt 5 found: Qt5Widgets_DIR={cache.get('Qt5Widgets_DIR')!r}")
                self.assertNotIn("Qt6_DIR", cache)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    CMAKE, SOURCE_DIR = sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
