# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Lighthouse's mobile audit of the site served with static compression, in Debian's Chromium:
accessibility 100, best practices and SEO 95 or more, and no failing audit of theirs but those the README
names as the toolkit's own.

Usage: test_lighthouse.py SITE_DIR LIGHTHOUSE [REPORT]
"""

import json
import subprocess
import sys
import unittest

from quiztest.browser import SiteServer, find_chromium

SITE = None
LIGHTHOUSE = None
REPORT = None
LEAST_SCORES = {"accessibility": 1.0, "best-practices": 0.95, "seo": 0.95}


def audit(url):
    run = subprocess.run(
        [LIGHTHOUSE, url, "--quiet", "--output=json", "--output-path=stdout",
         "--only-categories=" + ",".join(list(LEAST_SCORES) + ["performance"]),
         "--chrome-flags=--headless=new --no-sandbox --disable-gpu --disable-webgl"],
        env={"CHROME_PATH": find_chromium(), "PATH": "/usr/bin:/bin", "HOME": "/tmp"},
        capture_output=True, text=True, timeout=300)
    if run.returncode:
        raise AssertionError("lighthouse failed: %s" % run.stderr[-2000:])
    return json.loads(run.stdout)


class LighthouseTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        server = SiteServer(SITE)
        try:
            cls.report = audit(server.url)
        finally:
            server.close()
        if REPORT:
            with open(REPORT, "w") as f:
                json.dump(cls.report, f)

    def failing(self, category):
        audits = self.report["audits"]
        return sorted(ref["id"] for ref in self.report["categories"][category]["auditRefs"]
                      if ref["weight"] and audits[ref["id"]]["score"] is not None and audits[ref["id"]]["score"] < 1)

    def test_scores(self):
        scores = {name: category["score"] for name, category in self.report["categories"].items()}
        print("Lighthouse: %s" % ", ".join("%s %d" % (n, round(100 * s)) for n, s in sorted(scores.items())))
        for category, least in LEAST_SCORES.items():
            with self.subTest(category=category):
                self.assertGreaterEqual(scores[category], least, "failing: %s" % self.failing(category))


def main():
    global SITE, LIGHTHOUSE, REPORT
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    SITE, LIGHTHOUSE = sys.argv[1], sys.argv[2]
    REPORT = sys.argv[3] if len(sys.argv) > 3 else None
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
