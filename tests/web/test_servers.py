# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The site served by Debian's nginx, Apache and Caddy with the parts the build writes for them, at / and
under a sub-path: each file's headers and body for every encoding, revalidation, and a session played to
its count, with the service worker in control of the site's folder, in Chromium under each server, and in
Firefox under nginx.

Usage: test_servers.py SITE_DIR SETUPS_DIR
"""

import base64
import hashlib
import http.client
import os
import re
import sys
import unittest

from quiztest.browser import Chromium
from quiztest.firefox import Firefox
from quiztest.quizfacts import KEY_ROWS
from quiztest.webquiz import RECORD_SESSION_EVENTS, SESSION_EVENTS, WORKER_IN_CONTROL, Quiz
from quiztest.webservers import SERVERS, Nginx

SITE = None
SETUPS = None
PREFIXES = ("/", "/quiz/")
PACKED = (".gz", ".br")
# What a browser must be told each kind of file is: a module script, WebAssembly compiled as it arrives
# and the app's manifest are refused under any other type.
EXPECTED_TYPES = {
    "html": "text/html; charset=utf-8",
    "js": "text/javascript; charset=utf-8",
    "wasm": "application/wasm",
    "webmanifest": "application/manifest+json",
    "png": "image/png",
    "txt": "text/plain; charset=utf-8",
}
# What a browser asks for, and the copy each is to get.
ENCODINGS = (("gzip, deflate, br, zstd", "br", ".br"), ("gzip, deflate", "gzip", ".gz"), (None, None, ""))


def site_files():
    return sorted(name for name in os.listdir(SITE) if not name.endswith(PACKED))


def read(name):
    with open(os.path.join(SITE, name), "rb") as f:
        return f.read()


def script_hashes(page):
    return {"'sha256-%s'" % base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
            for script in re.findall(r"<script>(.*?)</script>", page, re.DOTALL)}


def get(server, path, headers):
    connection = http.client.HTTPConnection("127.0.0.1", server.port, timeout=30)
    try:
        connection.request("GET", path, headers=headers)
        answer = connection.getresponse()
        return answer.status, answer.getheaders(), answer.read()
    finally:
        connection.close()


def header(headers, name):
    """Each value of the header, in the order sent."""
    return [value for key, value in headers if key.lower() == name.lower()]


class ServersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.servers = {}
        try:
            for kind in SERVERS:
                for prefix in PREFIXES:
                    cls.servers[kind.name, prefix] = kind(SITE, SETUPS, prefix)
        except Exception:
            cls.tearDownClass()
            raise

    @classmethod
    def tearDownClass(cls):
        for server in cls.servers.values():
            server.close()

    def each_server(self):
        for (name, prefix), server in self.servers.items():
            with self.subTest(server=name, at=prefix):
                yield server

    def test_every_file_goes_out_typed_packed_and_revalidated(self):
        for server in self.each_server():
            for name in site_files() + [""]:
                file = name or "index.html"
                expected_type = EXPECTED_TYPES.get(file.rsplit(".", 1)[-1])
                self.assertIsNotNone(expected_type, "no type is known for " + file)
                for accepted, encoding, suffix in ENCODINGS:
                    with self.subTest(file=name or "the folder", accepts=accepted):
                        asked = {"Accept-Encoding": accepted} if accepted else {}
                        status, headers, body = get(server, server.prefix + name, asked)
                        self.assertEqual(200, status)
                        self.assertEqual([expected_type.replace(" ", "")],
                                         [t.lower().replace(" ", "") for t in header(headers, "Content-Type")])
                        self.assertEqual([encoding] if encoding else [], header(headers, "Content-Encoding"))
                        self.assertTrue(body == read(file + suffix), "not the file's %s copy" % (encoding or "plain"))
                        self.assertEqual(["Accept-Encoding"], header(headers, "Vary"))
                        self.assertEqual(["no-cache"], header(headers, "Cache-Control"))
                        self.assertEqual([], header(headers, "Content-Language"))
                        self.assert_policy_on_the_page_alone(file, header(headers, "Content-Security-Policy"))
                        validators = {"If-None-Match": header(headers, "ETag")[0],
                                      "If-Modified-Since": header(headers, "Last-Modified")[0]}
                        status, headers, body = get(server, server.prefix + name, dict(asked, **validators))
                        self.assertEqual((304, b""), (status, body), "not revalidated")
                        self.assertEqual(["Accept-Encoding"], header(headers, "Vary"))

    def assert_policy_on_the_page_alone(self, file, policies):
        if file != "index.html":
            self.assertEqual([], policies)
            return
        self.assertEqual(1, len(policies))
        directives = dict(d.strip().split(" ", 1) for d in policies[0].split(";"))
        self.assertEqual("'self'", directives.get("frame-ancestors"))
        pinned = {source for source in directives["script-src"].split() if source.startswith("'sha256-")}
        self.assertEqual(script_hashes(read("index.html").decode()), pinned,
                         "the header does not pin this build's scripts")

    def test_sub_path_without_its_slash_leads_to_the_site(self):
        for server in self.each_server():
            if server.sub_path:
                status, headers, _ = get(server, server.sub_path, {})
                self.assertIn(status, (301, 308))
                self.assertRegex(header(headers, "Location")[0], r"^(http://127\.0\.0\.1:%d)?%s$"
                                 % (server.port, re.escape(server.prefix)))

    def play(self, browser, server):
        browser.run_on_every_page(RECORD_SESSION_EVENTS)
        quiz = Quiz(browser, server.url)
        quiz.play(KEY_ROWS)
        self.assertEqual("10", quiz.count())
        self.assertEqual(server.url, browser.evaluate(WORKER_IN_CONTROL), "no worker keeps the site for offline use")
        self.assertEqual([], [e for e in browser.evaluate(SESSION_EVENTS) if e[0] == "securitypolicyviolation"])
        self.assertEqual([], browser.page_errors())

    def test_chromium_plays_under_each_server(self):
        chromium = Chromium()
        self.addCleanup(chromium.close)
        for server in self.each_server():
            if server.sub_path:
                self.play(chromium, server)

    def test_firefox_plays_under_nginx_at_the_top(self):
        firefox = Firefox()
        self.addCleanup(firefox.close)
        self.play(firefox, self.servers[Nginx.name, "/"])


def main():
    global SITE, SETUPS
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    SITE, SETUPS = (os.path.abspath(path) for path in sys.argv[1:])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
