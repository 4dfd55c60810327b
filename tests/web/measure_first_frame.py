# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""How long a student on a slow phone waits for the quiz: the site served with static compression to
headless Chromium on a network of 1.6 Mbit/s down and 150 ms latency with the processor slowed 4 times,
from the navigation to the window's first frame; then the same for the learning platforms' package served
as a platform serves it, each file as it is, the program as application/octet-stream. Writes the figures
to REPORT; fails if no frame comes, or if the package sends more than PACKAGE_MOST bytes or shows its
first frame later than PACKAGE_SLOWEST times the site's.

Usage: measure_first_frame.py SITE_DIR PACKAGE_ZIP REPORT
"""

import shutil
import sys
import tempfile
import zipfile

from quiztest.browser import Chromium, SiteServer
from quiztest.waiting import wait_until

DOWN = 1600000 // 8
UP = 750000 // 8
LATENCY_MS = 150
CPU_SLOWDOWN = 4

# Notes when the page reaches each step of its start, in ms from the navigation: the program compiled
# (the browser compiles while the download goes on), the toolkit started (the loading line gives way
# before the program's main runs), the toolkit's first drawing into the window's canvas, which puts the
# window's pixels into its 2D context, and the browser's next paint, which shows it.
MILESTONES = """
(() => {
  const steps = window.quizSteps = {};
  const note = name => { if (steps[name] === undefined) steps[name] = performance.now(); };
  for (const name of ['instantiate', 'instantiateStreaming']) {
    const instantiate = WebAssembly[name];
    WebAssembly[name] = (...args) => instantiate(...args).then(result => { note('compiled'); return result; });
  }
  new MutationObserver(() => {
    const status = document.getElementById('status');
    if (status && status.style.display === 'none')
      note('started');
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
  const putImageData = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (steps.drawn === undefined && this.canvas.classList.contains('qt-window-content')) {
      note('drawn');
      requestAnimationFrame(() => note('shown'));
    }
    return putImageData.apply(this, args);
  };
})();
"""


# The package on a platform's plain server: at most this many bytes over the network, and its first frame
# within this share of the site's.
PACKAGE_MOST = 2400000
PACKAGE_SLOWEST = 1.3
# What a plain server sends the program as, packed or not.
PLAIN_TYPES = {".wasm": "application/octet-stream", ".gz": "application/octet-stream"}


def arrived(chromium, name):
    return chromium.evaluate(
        "(() => { const e = performance.getEntriesByType('resource').find(r => r.name.endsWith('/%s'));"
        " return e ? [e.responseEnd, e.transferSize, e.decodedBodySize] : null; })()" % name)


def bytes_on_the_wire(chromium):
    return chromium.evaluate("performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
                             ".reduce((sum, e) => sum + e.transferSize, 0)")


def first_frame(server, program):
    """The steps of one first visit to what the server serves, and the figures of its program's download."""
    chromium = Chromium(1280, 720)
    try:
        chromium.run_on_every_page(MILESTONES)
        chromium.throttle(download=DOWN, upload=UP, latency=LATENCY_MS)
        chromium.send("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        chromium.navigate(server.url)
        steps = wait_until(lambda: chromium.evaluate("window.quizSteps.shown && window.quizSteps"),
                           "the window's first frame", 300, 0.5)
        return steps, arrived(chromium, program), bytes_on_the_wire(chromium)
    finally:
        chromium.close()


def described(what, steps, wasm, total):
    return [
        what + ":",
        "  The program arrived after %.1f s (%d bytes over the network, %d as the page read it); %d bytes in all."
        % (wasm[0] / 1000, wasm[1], wasm[2], total),
        "  Compiled at %.1f s, the toolkit started at %.1f s, drew the window at %.1f s." % (
            steps["compiled"] / 1000, steps["started"] / 1000, steps["drawn"] / 1000),
        "  The window's first frame came %.1f s after the navigation." % (steps["shown"] / 1000),
    ]


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    site, package, report = sys.argv[1:]
    unpacked = tempfile.mkdtemp(prefix="quiz-package-")
    try:
        with zipfile.ZipFile(package) as z:
            z.extractall(unpacked)
        server = SiteServer(site)
        try:
            site_steps, site_wasm, site_total = first_frame(server, "legal-statistics-quiz.wasm")
        finally:
            server.close()
        server = SiteServer(unpacked, encodings=(), types=PLAIN_TYPES)
        try:
            package_steps, package_wasm, package_total = first_frame(server, "legal-statistics-quiz.wasm.gz")
        finally:
            server.close()
    finally:
        shutil.rmtree(unpacked, ignore_errors=True)
    lines = ["Network %.1f Mbit/s down, %d ms latency; processor slowed %d times."
             % (DOWN * 8 / 1e6, LATENCY_MS, CPU_SLOWDOWN)]
    lines += described("The site, served with static compression", site_steps, site_wasm, site_total)
    lines += described("The learning platforms' package, served as its files are", package_steps, package_wasm,
                       package_total)
    ratio = package_steps["shown"] / site_steps["shown"]
    lines.append("The package's first frame took %.2f times the site's." % ratio)
    with open(report, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    failures = []
    if package_total > PACKAGE_MOST:
        failures.append("the package sent %d bytes, more than %d" % (package_total, PACKAGE_MOST))
    if ratio > PACKAGE_SLOWEST:
        failures.append("the package's first frame took %.2f times the site's, more than %.2f" % (ratio, PACKAGE_SLOWEST))
    if failures:
        sys.exit("; ".join(failures))


if __name__ == "__main__":
    main()
