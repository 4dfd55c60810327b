# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Pictures of a private X server's screen, read with Xlib, and the pixel checks the tests make on them."""

from collections import Counter

from Xlib import X
from Xlib.display import Display


def near(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


class Picture:
    """An RGB picture of a rectangle of the screen; x and y count from its top left corner."""

    def __init__(self, width, height, bgrx):
        self.width = width
        self.height = height
        self._bgrx = bgrx

    def pixel(self, x, y):
        offset = 4 * (y * self.width + x)
        blue, green, red = self._bgrx[offset:offset + 3]
        return red, green, blue

    def colours(self):
        return {self._bgrx[offset:offset + 3] for offset in range(0, len(self._bgrx), 4)}

    def row_colours(self, x, y, width):
        """How many pixels of each colour one row of the picture has from x on, by colour."""
        pixels = memoryview(self._bgrx).cast("I")[y * self.width + x:y * self.width + x + width]
        colours = Counter()
        # Counted as they are, then without the fourth byte, which the X server may leave unset.
        for value, count in Counter(pixels).items():
            colours[(value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF] += count
        return colours

    def crop(self, x, y, width, height):
        rows = [self._bgrx[4 * ((y + row) * self.width + x):4 * ((y + row) * self.width + x + width)]
                for row in range(height)]
        return Picture(width, height, b"".join(rows))

    def sampled(self, step):
        """Every step-th pixel of every step-th row: a scaled window brought back to its layout's pixels."""
        pixels = (self._bgrx[4 * (y * self.width + x):4 * (y * self.width + x) + 4]
                  for y in range(0, self.height, step) for x in range(0, self.width, step))
        return Picture(len(range(0, self.width, step)), len(range(0, self.height, step)), b"".join(pixels))

    def differs(self, other):
        """Whether any pixel differs between two pictures of one size."""
        assert (self.width, self.height) == (other.width, other.height)
        return self._bgrx != other._bgrx


class Screen:
    """Reads pictures straight from the X server, as a screenshot tool would."""

    def __init__(self, display_name):
        self.display = Display(display_name)
        self.root = self.display.screen().root

    def close(self):
        self.display.close()

    def picture(self, x, y, width, height):
        image = self.root.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
        if len(image.data) != 4 * width * height:
            raise RuntimeError("expected a 32-bit picture, got %d bytes for %dx%d" % (len(image.data), width, height))
        return Picture(width, height, image.data)
