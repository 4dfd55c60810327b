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

# Notes when the toolkit first draws into the canvas; the browser shows that frame at its next paint.
FIRST_DRAW = """
(() => {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = getContext.apply(this, args);
    if (context && this.id === 'qtcanvas' && !context.quizWatched) {
      context.quizWatched = true;
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = context[name].bind(context);
        context[name] = (...drawArgs) => {
          if (window.quizFirstDraw === undefined)
            requestAnimationFrame(() => { window.quizFirstDraw = performance.now(); });
          return draw(...drawArgs);
        };
      }
    }
    return context;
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
        chromium.run_on_every_page(FIRST_DRAW)
        chromium.throttle(download=DOWN, upload=UP, latency=LATENCY_MS)
        chromium.send("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        chromium.navigate(server.url)
        first_frame = wait_until(lambda: chromium.evaluate("window.quizFirstDraw"), "the window's first frame",
                                 300, 0.5)
        wasm = arrived(chromium, "legal-statistics-quiz.wasm")
        lines = [
            "Network %.1f Mbit/s down, %d ms latency; processor slowed %d times; served with static compression."
            % (DOWN * 8 / 1e6, LATENCY_MS, CPU_SLOWDOWN),
            "The program arrived after %.1f s (%d bytes over the network, %d unpacked)." % (
                wasm[0] / 1000, wasm[1], wasm[2]),
            "The window's first frame came %.1f s after the navigation." % (first_frame / 1000),
        ]
        with open(report, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print("\n".join(lines))
    finally:
        chromium.close()
        server.close()


if __name__ == "__main__":
    main()
