# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Visits to the static site in headless Chromium: a new build on the server is what the next visit gets,
online, with the bytes of each visit, and offline the new one plays; a start that fails says so in
Ukrainian, within 20 s, whatever fails.

Usage: test_visits.py SITE_DIR
"""

import gzip
import os
import re
import shutil
import sys
import tempfile
import unittest

import brotli

from quiztest.browser import Chromium, SiteServer
from quiztest.quizfacts import KEY_ROWS
from quiztest.waiting import wait_until
from quiztest.webquiz import SCREEN, STARTED, WORKER_IN_CONTROL, Quiz

SITE = None
PROGRAM = "legal-statistics-quiz.wasm"
PACKED = (".gz", ".br")
# Run before the page's own scripts: what the program compiled carries in its "quizbuild" section, for each
# program compiled.
RECORD_PROGRAMS = (
    "window.programBuilds = [];"
    "for (const name of ['compileStreaming', 'instantiateStreaming', 'compile', 'instantiate']) {"
    "  const original = WebAssembly[name];"
    "  WebAssembly[name] = function () {"
    "    return original.apply(this, arguments).then(result => {"
    "      const module = result instanceof WebAssembly.Module ? result : result.module;"
    "      if (module) window.programBuilds.push(WebAssembly.Module.customSections(module, 'quizbuild')"
    "        .map(section => new TextDecoder().decode(section)).join());"
    "      return result; });"
    "  };"
    "}")
SECOND_PAGE = "<!-- the second build -->"
# Where the page's own script can still run and where it cannot, the student reads the same.
FAILED_TO_START = "Не вдалося запустити тест. Скажіть учителеві, що тест не запустився, і назвіть браузер"
LONGEST_FAILURE = 20
# The text of what shows at the middle of the window's place.
SHOWN_AT_WINDOW = ("(() => { const r = %s.getBoundingClientRect();"
                   " const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
                   " return top && top.textContent; })()" % SCREEN)


def read(name):
    with open(os.path.join(SITE, name), "rb") as f:
        return f.read()


def with_section(program, name, payload):
    """The WebAssembly program with a custom section appended, which changes its bytes and nothing it does."""
    content = bytes([len(name)]) + name + payload
    assert len(content) < 128, "one byte of length"
    return program + b"\x00" + bytes([len(content)]) + content


def second_build():
    """The files a new build changes, as the build writes them: the program, the page and the worker named by
    the files."""
    worker = read("sw.js").decode()
    return {
        PROGRAM: with_section(read(PROGRAM), b"quizbuild", b"2"),
        "index.html": read("index.html").replace(b"</body>", SECOND_PAGE.encode() + b"\n</body>"),
        "sw.js": re.sub(r"(legal-statistics-quiz-[0-9a-f]+)", r"\g<1>2", worker, count=1).encode(),
    }


class SiteCopy:
    """The site in a folder of its own, each file a link to the one built, so that files can be changed or
    left out as on a server."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="quiz-site-")
        for name in os.listdir(SITE):
            os.symlink(os.path.join(SITE, name), os.path.join(self.folder, name))

    def write(self, name, content):
        """The file and its packed copies made anew, as the build makes them."""
        for suffix, pack in (("", bytes), (".gz", lambda b: gzip.compress(b, 9, mtime=0)),
                             (".br", lambda b: brotli.compress(b, quality=11))):
            path = os.path.join(self.folder, name + suffix)
            os.remove(path)
            with open(path, "wb") as f:
                f.write(pack(content))

    def leave_out(self, name):
        for suffix in ("",) + PACKED:
            os.remove(os.path.join(self.folder, name + suffix))

    def remove(self):
        shutil.rmtree(self.folder)


def stale(policy, script):
    """The page's policy with the hash of one of its inline scripts (0 the first, -1 the last) no longer
    this build's."""
    hashes = re.findall(r"'sha256-[^']+'", policy)
    return policy.replace(hashes[script], "'sha256-%s='" % ("A" * 43))


class VisitsTest(unittest.TestCase):
    def setUp(self):
        self.chromium = Chromium()
        self.addCleanup(self.chromium.close)
        self.copy = SiteCopy()
        self.addCleanup(lambda: self.copy.remove())

    def serve(self, **options):
        server = SiteServer(self.copy.folder, **options)
        self.addCleanup(server.close)
        return server

    def visit(self, server):
        """Opens the quiz and returns what the program compiled carried, the bytes the server sent and the
        files it sent whole, until the window is drawn."""
        before, answered = server.body_bytes, len(server.answers)
        Quiz(self.chromium, server.url)
        builds = self.chromium.evaluate("window.programBuilds")
        whole = sorted(path for path, code in server.answers[answered:] if code == 200)
        return builds, server.body_bytes - before, whole

    def test_new_build_reaches_the_next_visit_and_then_plays_offline(self):
        self.chromium.run_on_every_page(RECORD_PROGRAMS)
        server = self.serve()
        first = self.visit(server)
        self.assertEqual([""], first[0])
        self.assertEqual(server.url, self.chromium.evaluate(WORKER_IN_CONTROL))
        repeat = self.visit(server)
        self.assertEqual([""], repeat[0])
        self.assertNotIn("/" + PROGRAM, repeat[2], "the program downloaded again on a repeat visit")

        for name, content in second_build().items():
            self.copy.write(name, content)
        since_update = len(server.answers)
        updated = self.visit(server)
        print("\nbytes sent: first visit %d, repeat %d, after a new build %d" % (first[1], repeat[1], updated[1]))
        self.assertEqual(["2"], updated[0], "the visit after a new build ran the old program")
        self.assertTrue(self.chromium.evaluate("document.documentElement.outerHTML.includes(%r)" % SECOND_PAGE),
                        "the visit after a new build showed the old page")
        self.assertLess(repeat[1], first[1] / 100)
        self.assertLess(updated[1], first[1] * 1.05)

        copy_name = re.search(r"'(legal-statistics-quiz-[0-9a-f]+)'", second_build()["sw.js"].decode()).group(1)
        wait_until(lambda: self.chromium.evaluate("caches.keys()") == [copy_name], "the new build's copy alone",
                   30, 0.2)
        self.assertEqual(1, [path for path, code in server.answers[since_update:] if code == 200].count("/" + PROGRAM),
                         "the new program downloaded other than once, by the page and the new worker")
        self.chromium.send("Network.clearBrowserCache")
        server.close()
        self.chromium.throttle(offline=True)
        quiz = Quiz(self.chromium, server.url)
        self.assertEqual(["2"], self.chromium.evaluate("window.programBuilds"))
        quiz.play(KEY_ROWS)
        self.assertEqual("10", quiz.count())

    def assert_told_within_time(self, url):
        self.chromium.navigate(url)
        shown = wait_until(self.failure_shown, "the word that the test did not start", LONGEST_FAILURE, 0.2)
        self.assertIn(FAILED_TO_START, " ".join(shown.split()))
        self.assertNotRegex(shown, "[A-Za-z]", "the cause is the console's, not the student's")
        self.assertFalse(self.chromium.evaluate(STARTED))

    def failure_shown(self):
        shown = self.chromium.evaluate(SHOWN_AT_WINDOW) or ""
        return shown if shown.startswith("Не вдалося") else None

    def test_failure_to_start_is_told_in_ukrainian(self):
        policy = re.search(r'http-equiv="Content-Security-Policy"\s+content="([^"]+)"', read("index.html").decode())
        policy = policy.group(1)
        self.chromium.run_on_every_page("if (location.search === '?without-webassembly') delete window.WebAssembly;")
        cases = (
            ("the program missing", lambda: self.copy.leave_out(PROGRAM), {}, "", True),
            ("the program unreadable", lambda: self.copy.write(PROGRAM, read(PROGRAM)[:100000]), {}, "", True),
            ("the loader blocked", lambda: self.chromium.send("Network.setBlockedURLs", {"urls": ["*qtloader.js"]}),
             {}, "", True),
            ("no WebAssembly", lambda: None, {}, "?without-webassembly", True),
            ("the first script's hash stale in the server's policy", lambda: None,
             {"Content-Security-Policy": stale(policy, 0)}, "", False),
            ("the last script's hash stale in the server's policy", lambda: None,
             {"Content-Security-Policy": stale(policy, -1)}, "", False),
        )
        self.chromium.send("Network.enable")
        for name, break_it, headers, query, scripted in cases:
            with self.subTest(name):
                self.chromium.send("Network.setBlockedURLs", {"urls": []})
                self.copy.remove()
                self.copy = SiteCopy()
                break_it()
                server = self.serve(page_headers=headers)
                self.assert_told_within_time(server.url + query)
                errors = self.chromium.page_errors()
                if scripted:
                    self.assertTrue(any("The quiz could not start" in e for e in errors), errors)


def main():
    global SITE
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
