# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The contrast of colours as WCAG 2.1 defines it, the pixels of a change that a user can see, and
how a text stands out against what is drawn behind it."""

import functools


def _linear(channel):
    value = channel / 255
    return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4


@functools.lru_cache(maxsize=None)
def luminance(colour):
    red, green, blue = (_linear(channel) for channel in colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def strong_changes(before, after, box, ratio=3.0):
    """How many pixels of box changed from before to after into a colour at least ratio times
    as light or as dark as what was there."""
    x, y, width, height = box
    return sum(1 for row in range(y, y + height) for column in range(x, x + width)
               if contrast(before.pixel(column, row), after.pixel(column, row)) >= ratio)


def text_contrast(picture, box, enough):
    """The contrast that at least enough pixels of box reach against the colour behind them.

    The surfaces behind the window's texts change colour from top to bottom only, so what is
    behind a pixel is the colour most of its row shows; a text's own pixels are the rest, the
    anti-aliased edges at less contrast and the strokes at the text's full colour."""
    x, y, width, height = box
    reached = []
    for row in range(y, y + height):
        colours = picture.row_colours(x, row, width)
        behind = max(colours, key=colours.get)
        reached += [(contrast(colour, behind), count) for colour, count in colours.items()]
    reached.sort(reverse=True)
    counted = 0
    for ratio, count in reached:
        counted += count
        if counted >= enough:
            return ratio
    return 1.0
