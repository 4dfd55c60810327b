# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The quiz's window inside its web page, seen and played through any of the kit's browsers, and the
count on its results page read from the pixels."""

import json

from .quizfacts import KEY_ROWS, OPTIONS, QUESTIONS, score
from .quizlayout import (BACK, CLOSE, COUNT_BOX, FINISH, HEIGHT, NEXT, OUT_OF_TEN_BOX, QUESTION_BOX, WIDTH,
                         WINDOW_COLOUR, button_box, centre, radio_box)
from .waiting import wait_until

BUTTON_BACK, BUTTON_NEXT, BUTTON_FINISH, BUTTON_CLOSE = (button_box(c) for c in (BACK, NEXT, FINISH, CLOSE))

_WRONG = [k % OPTIONS + 1 for k in KEY_ROWS]
# Sessions to play, each by its name, the row marked on each question (None for none) and the count it gives.
ANSWER_PLANS = {
    "all right": (KEY_ROWS, "10"),
    "none marked": ([None] * QUESTIONS, "0"),
    "one right, the rest wrong or blank": ([KEY_ROWS[0]] + _WRONG[1:5] + [None] * (QUESTIONS - 5), "1"),
    "all wrong": (_WRONG, "0"),
}



def finished_detail(plan):
    """What the page hears of a session played by plan once its results page shows: the count, out of how
    many, and each question's marked row (None for none) beside the key's."""
    return {"score": score(plan), "maximum": QUESTIONS,
            "answers": [{"marked": row, "right": key} for row, key in zip(plan, KEY_ROWS)]}


# The toolkit's screen on the page, and the canvas it draws the window into, inside the screen's
# shadow root.
SCREEN = "document.getElementById('screen')"
CANVAS = "document.getElementById('qt-shadow-container').shadowRoot.querySelector('canvas')"
# The loading line gives way once the program runs.
STARTED = "document.getElementById('status').style.display === 'none'"
# Run before the page's own scripts, keeps each event the page and the program raise on its window for
# whatever embeds the quiz, as [type, detail], and whatever the page's Content-Security-Policy refused.
RECORD_SESSION_EVENTS = (
    "window.sessionEvents = [];"
    "for (const type of ['quizstarted', 'quizfinished', 'quizclosed'])"
    "  window.addEventListener(type, event => window.sessionEvents.push([event.type, event.detail]));"
    "document.addEventListener('securitypolicyviolation', event => window.sessionEvents.push("
    "  [event.type, event.effectiveDirective + ' ' + event.blockedURI]));")
SESSION_EVENTS = "window.sessionEvents"
# What the page shows at the middle of the window's place, and what its live region says.
SHOWN_OVER_WINDOW = (
    "(() => { const r = %s.getBoundingClientRect();"
    " const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);"
    " const status = document.getElementById('status');"
    " return status.contains(top) ? status.textContent : null; })()" % SCREEN)
ANNOUNCED = "document.getElementById('announcement').textContent"
# Once the page's service worker controls it: the scope the worker serves.
WORKER_IN_CONTROL = (
    "navigator.serviceWorker.ready.then(registration => new Promise(done => navigator.serviceWorker.controller"
    " ? done(registration.scope)"
    " : navigator.serviceWorker.addEventListener('controllerchange', () => done(registration.scope))))")
# Whether the notice to turn the phone is what shows at every point of a grid over the screen, its edges
# included.
NOTICE_COVERS_SCREEN = (
    "(() => { const notice = document.getElementById('turn'), v = window.visualViewport;"
    " if (getComputedStyle(notice).display === 'none') return false;"
    " const steps = [0, 0.25, 0.5, 0.75, 1], points = [];"
    " for (const fx of steps) for (const fy of steps)"
    "   points.push([1 + fx * (v.width - 3), 1 + fy * (v.height - 3)]);"
    " return points.every(([x, y]) => notice.contains(document.elementFromPoint(x, y))); })()")

# The keyboard's way through the first question: each key and the widget that has the focus after it.
FOCUS_STEPS = [("Tab", radio_box(1)), ("Down", radio_box(2)), ("Down", radio_box(3)), ("Down", radio_box(4)),
               ("space", radio_box(4)), ("Tab", BUTTON_NEXT)]
# Keeps every box the program reports for the widget with the focus (quizfocus), from now on.
RECORD_FOCUS = ("(() => { if (window.focusBoxes) return; window.focusBoxes = [];"
                " window.addEventListener('quizfocus', event => window.focusBoxes.push(event.detail)); })()")
# Whether the program has reported the focus on the box since it had reported so many, and the page shows
# that box whole.
FOCUS_IN_VIEW = (
    "(() => { const boxes = window.focusBoxes, [x, y, w, h] = %%s;"
    " if (boxes.length <= %%d) return false;"
    " const b = boxes[boxes.length - 1];"
    " if (b.x !== x || b.y !== y || b.width !== w || b.height !== h) return false;"
    " const r = %s.getBoundingClientRect(), v = window.visualViewport;"
    " const left = r.left + x - v.offsetLeft, top = r.top + y - v.offsetTop;"
    " return left >= 0 && top >= 0 && left + w <= v.width && top + h <= v.height; })()" % SCREEN)


def follow_focus(browser, steps=FOCUS_STEPS):
    """Presses each key of steps in the quiz's page and waits until the program has moved the focus to the
    widget after it and the page shows that widget whole."""
    browser.evaluate(RECORD_FOCUS)
    for key, box in steps:
        reported = browser.evaluate("window.focusBoxes.length")
        browser.press(key)
        try:
            wait_until(lambda: browser.evaluate(FOCUS_IN_VIEW % (json.dumps(list(box)), reported)),
                       "the focus on %s after %s, in view" % (box, key), 5, 0.1)
        except AssertionError as error:
            where = browser.evaluate("JSON.stringify([window.focusBoxes.slice(%d), %s.getBoundingClientRect(),"
                                     " window.visualViewport.width, window.visualViewport.height])"
                                     % (reported, SCREEN))
            raise AssertionError("%s; reported since, the window's box and the view: %s" % (error, where)) from None


def is_blue(rgb):
    return all(abs(a - b) <= 3 for a, b in zip(rgb, WINDOW_COLOUR))


class Quiz:
    """The quiz's window inside the page, in window coordinates, at whatever scale the page shows it."""

    def __init__(self, browser, url=None, touch=False):
        """Opens the page at url, or takes the window of the page already open; touch taps rather than clicks."""
        self.browser = browser
        self.touch = touch
        if url:
            browser.navigate(url)
        wait_until(lambda: browser.evaluate("document.readyState") == "complete", "the page's loading", 60, 0.1)
        self.origin = None
        wait_until(self._window_drawn, "the window's first frame", 60, 0.1)
        self.shot = self.settle()

    def measure(self):
        """Where the window is in CSS pixels from the top left of what the screen shows, the page's scale
        and the device pixels to each CSS pixel at a scale of 1; None until the program runs."""
        return self.browser.evaluate(
            "(() => { if (!(%s)) return null;"
            " const r = %s.getBoundingClientRect(), v = window.visualViewport;"
            " return [r.left - v.offsetLeft, r.top - v.offsetTop, r.width, r.height, v.scale,"
            "         window.devicePixelRatio]; })()" % (STARTED, SCREEN))

    def _window_drawn(self):
        measured = self.measure()
        if not measured:
            return False
        self.css_box, self.scale, self.ratio = measured[:4], measured[4], measured[5]
        # On the screen, in CSS pixels at a scale of 1, as a device's size is given.
        self.box = tuple(v * self.scale for v in self.css_box)
        self.origin = (round(self.box[0]), round(self.box[1]))
        self.canvas_size = (round(self.box[2]), round(self.box[3]))
        return is_blue(self.window_shot().pixel(5, HEIGHT - 10))

    def screen_box(self):
        """The window's box in the screenshot's pixels."""
        return tuple(round(v * self.ratio) for v in self.box)

    def window_shot(self):
        """The window as the screen shows it, brought to its own size if the page scales it."""
        x, y, w, h = self.screen_box()
        shot = self.browser.screenshot().crop(x, y, w, h)
        return shot if (w, h) == (WIDTH, HEIGHT) else shot.scaled(WIDTH, HEIGHT)

    def settle(self):
        """The window once two frames 50 ms apart agree, that is once a repaint begun has ended.

        Two alike frames say nothing about a click the page has not handled yet: click waits for
        the change it brings first."""
        frames = [self.window_shot()]

        def still():
            frames.append(self.window_shot())
            return frames[-1] if frames[-1] == frames[-2] else None

        return wait_until(still, "a still window", 10)

    def follow(self, ratio, what):
        """Takes the window again where the page shows it now the screen has another pixel ratio."""
        wait_until(lambda: self._window_drawn() and abs(self.ratio - ratio) < 0.001, what, 10, 0.1)
        self.shot = self.settle()

    def click(self, box):
        """Clicks (or taps) the middle of box and returns the window once it has changed and settled."""
        before = self.shot
        self._press(box)
        wait_until(lambda: self.window_shot() != before, "a change in the window after a click at %s" % (box,), 10)
        self.shot = self.settle()
        return self.shot

    def click_only(self, box):
        """Clicks the middle of box where nothing is to change, and returns the window once still."""
        self._press(box)
        self.shot = self.settle()
        return self.shot

    def _press(self, box):
        """Input events land in CSS pixels, as the page lays them out."""
        x, y = centre(box)
        left, top, width, height = self.css_box
        at = (left + x * width / WIDTH, top + y * height / HEIGHT)
        if self.touch:
            self.browser.tap(*at)
        else:
            self.browser.click(*at)

    def play(self, plan):
        """Marks plan[i] (None for none) on question i + 1, moving with ДАЛІ, then presses ЗАВЕРШИТИ."""
        for number, choice in enumerate(plan, start=1):
            if choice is not None:
                self.click(radio_box(choice))
            self.click(BUTTON_NEXT if number < len(plan) else BUTTON_FINISH)

    def count(self):
        """The score on the results page, read against the digits of 'З 10.' beside it."""
        out_of_ten = glyphs(self.shot, OUT_OF_TEN_BOX, 246)
        if len(out_of_ten) != 4:
            raise AssertionError("'З 10.' shows %d glyphs rather than four" % len(out_of_ten))
        digits = {"1": out_of_ten[1], "0": out_of_ten[2]}
        read = ""
        for glyph in glyphs(self.shot, COUNT_BOX, 246):
            matches = [d for d, template in digits.items() if similar(glyph, template)]
            if len(matches) != 1:
                raise AssertionError("the count shows a glyph that is neither 1 nor 0")
            read += matches[0]
        return read

    def close(self):
        """Presses ЗАКРИТИ and returns what the page shows in the window's place once it has gone."""
        self._press(BUTTON_CLOSE)
        return wait_until(lambda: self.browser.evaluate(SHOWN_OVER_WINDOW), "the page's word that the test closed",
                          10, 0.1)

    def button_shown(self, box):
        x, y, w, h = box
        return not all(is_blue(self.shot.pixel(x + dx, y + h // 2)) for dx in range(2, w - 2, 4))

    def question(self):
        return self.shot.crop(*QUESTION_BOX)

    def radio(self, row):
        return self.shot.crop(*radio_box(row))


def differing_tiles(shot, reference, size=15, tolerance=40):
    """The tiles of a window whose average colour is off the reference's by more than tolerance."""
    tiles = []
    for y in range(0, HEIGHT, size):
        for x in range(0, WIDTH, size):
            box = (x, y, min(size, WIDTH - x), min(size, HEIGHT - y))
            colours = zip(shot.crop(*box).mean_colour(), reference.crop(*box).mean_colour())
            if max(abs(a - b) for a, b in colours) > tolerance:
                tiles.append(box[:2])
    return tiles


def ink_columns(shot, box, background_x):
    """For each column of a label on the light stack, whether dark text covers some pixel of it."""
    x, y, w, h = box
    columns = []
    for i in range(w):
        columns.append(any(shot.pixel(x + i, y + j)[0] < shot.pixel(background_x, y + j)[0] * 0.5
                           for j in range(h)))
    return columns


def glyphs(shot, box, background_x):
    """The label's glyphs, left to right, each as the set of its dark pixels relative to its top left."""
    x, y, w, h = box
    columns = ink_columns(shot, box, background_x)
    runs, start = [], None
    for i, inked in enumerate(columns + [False]):
        if inked and start is None:
            start = i
        elif not inked and start is not None:
            runs.append((start, i))
            start = None
    found = []
    for a, b in runs:
        dark = [(i - a, j) for i in range(a, b) for j in range(h)
                if shot.pixel(x + i, y + j)[0] < shot.pixel(background_x, y + j)[0] * 0.5]
        top = min(j for _, j in dark)
        found.append(frozenset((i, j - top) for i, j in dark))
    return found


def width(glyph):
    return max(i for i, _ in glyph) + 1


def similar(a, b):
    """Whether two glyphs have one shape, forgiving the pixel that a fractional position moves."""
    def covered(glyph, by):
        near = sum(1 for i, j in glyph if any((i + di, j + dj) in by for di in (-1, 0, 1) for dj in (-1, 0, 1)))
        return near >= 0.9 * len(glyph)
    return abs(width(a) - width(b)) <= 1 and covered(a, b) and covered(b, a)
