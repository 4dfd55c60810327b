# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""A learning platform for the quiz's SCORM 1.2 package: the package unzipped under a path of its own
beside a page that offers scorm-again's run-time (scormplatform.html), served on 127.0.0.1; and the
package's page inside the platform's frame, seen as a page of its own."""

import json
import os
import shutil
import tempfile
import urllib.parse
import zipfile

from .browser import SiteServer
from .waiting import wait_until

PAGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "scormplatform.html")
# Where a platform unpacks a package: a folder of its own, deep under the platform's address.
CONTENT = "pluginfile/27/mod_scorm/content/1/"
# The frame a platform gives a package by default (Moodle's: the page's width, 500 px high).
FRAME = (900, 500)
FRAME_ELEMENT = "document.getElementById('content')"


class Platform:
    """The platform's folder and server; each url() is one launch of the package with its options."""

    def __init__(self, package, run_time, **serving):
        """serving: how the platform's server sends files, as SiteServer takes it; by default each as it is,
        the packed program as application/gzip."""
        self.root = tempfile.mkdtemp(prefix="quiz-platform-")
        with zipfile.ZipFile(package) as z:
            z.extractall(os.path.join(self.root, CONTENT))
        shutil.copy(PAGE, os.path.join(self.root, "platform.html"))
        shutil.copy(run_time, os.path.join(self.root, "scorm12.js"))
        self.server = SiteServer(self.root, **serving)

    def with_mastery_score_in_manifest(self, score):
        """The package once more, in a content folder of its own, its manifest's item given a mastery score as
        a teacher may write one in; returns that folder for url()."""
        content = CONTENT.replace("/content/1/", "/content/mastery-%s/" % score)
        folder = os.path.join(self.root, content)
        shutil.copytree(os.path.join(self.root, CONTENT), folder)
        path = os.path.join(folder, "imsmanifest.xml")
        with open(path, encoding="utf-8") as f:
            manifest = f.read()
        with open(path, "w", encoding="utf-8") as f:
            f.write(manifest.replace("</item>", "  <adlcp:masteryscore>%s</adlcp:masteryscore>\n      </item>" % score))
        return content

    def url(self, launch="frame", size=FRAME, content=CONTENT, **options):
        """The platform's page launching the package in a content folder in a frame or, on its button, in a
        window; the options are those scormplatform.html takes (mastery, manifest, refuse, throws, lacking,
        hands, interactions)."""
        query = dict(options, launch=launch, content=content + "index.html", width=size[0], height=size[1])
        return self.server.url + "platform.html?" + urllib.parse.urlencode(query)

    def close(self):
        self.server.close()
        shutil.rmtree(self.root, ignore_errors=True)


def calls(browser):
    """Every call the package's page made on the platform's API, as [name, arguments..., answer]."""
    return json.loads(browser.evaluate("JSON.stringify(window.calls)"))


def wait_for_call(browser, call, what):
    """Waits until the package's page has made the call, [name, arguments..., answer]."""
    wait_until(lambda: call in calls(browser), what, 10)


def score_and_status(browser):
    """The score and the status the run-time holds, as it would send them to the grade book."""
    return [held(browser, "cmi.core.score.raw"), held(browser, "cmi.core.lesson_status")]


def held(browser, element):
    """What the platform's run-time holds for a data model element, as it would send it to its server."""
    return browser.evaluate("(() => { let value = window.runtime.renderCMIToJSONObject();"
                            " for (const part of %s.split('.')) value = value[part]; return value; })()"
                            % json.dumps(element))


class PageInFrame:
    """The package's page in the platform's frame, driven as the kit drives a page: scripts run in the
    frame's window and document, and the frame's box is the screen clicked and shot."""

    def __init__(self, browser, frame=FRAME_ELEMENT):
        self.browser, self.frame = browser, frame

    def evaluate(self, expression):
        return self.browser.evaluate("((window, document) => (%s\n))(%s.contentWindow, %s.contentDocument)"
                                     % (expression, self.frame, self.frame))

    def box(self):
        """The frame's content box in the platform's page, in CSS pixels."""
        return self.browser.evaluate(
            "(() => { const f = %s, r = f.getBoundingClientRect();"
            " return [r.left + f.clientLeft, r.top + f.clientTop, f.clientWidth, f.clientHeight]; })()" % self.frame)

    def click(self, x, y):
        left, top, _, _ = self.box()
        self.browser.click(left + x, top + y)

    def screenshot(self):
        left, top, width, height = (round(v) for v in self.box())
        return self.browser.screenshot().crop(left, top, width, height)

    def page_errors(self):
        return self.browser.page_errors()
