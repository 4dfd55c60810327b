# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""How long a student on a slow phone waits for the quiz: the site served with static compression to
headless Chromium on a network of 1.6 Mbit/s down and 150 ms latency with the processor slowed 4 times,
from the navigation to the window's first frame. Writes the figures to REPORT; fails only if no frame
comes.

Usage: measure_first_frame.py SITE_DIR REPORT
"""

import sys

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


def arrived(chromium, name):
    return chromium.evaluate(
        "(() => { const e = performance.getEntriesByType('resource').find(r => r.name.endsWith('/%s'));"
        " return e ? [e.responseEnd, e.transferSize, e.decodedBodySize] : null; })()" % name)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, report = sys.argv[1:]
    server = SiteServer(site)
    chromium = Chromium(1280, 720)
    try:
        chromium.run_on_every_page(MILESTONES)
        chromium.throttle(download=DOWN, upload=UP, latency=LATENCY_MS)
        chromium.send("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        chromium.navigate(server.url)
        steps = wait_until(lambda: chromium.evaluate("window.quizSteps.shown && window.quizSteps"),
                           "the window's first frame", 300, 0.5)
        wasm = arrived(chromium, "legal-statistics-quiz.wasm")
        lines = [
            "Network %.1f Mbit/s down, %d ms latency; processor slowed %d times; served with static compression."
            % (DOWN * 8 / 1e6, LATENCY_MS, CPU_SLOWDOWN),
            "The program arrived after %.1f s (%d bytes over the network, %d unpacked)." % (
                wasm[0] / 1000, wasm[1], wasm[2]),
            "Compiled at %.1f s, the toolkit started at %.1f s, drew the window at %.1f s." % (
                steps["compiled"] / 1000, steps["started"] / 1000, steps["drawn"] / 1000),
            "The window's first frame came %.1f s after the navigation." % (steps["shown"] / 1000),
        ]
        with open(report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print("\n".join(lines))
    finally:
        chromium.close()
        server.close()


if __name__ == "__main__":
    main()
