# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Colour schemes set the way a desktop hands them to every Qt program, in a private configuration
folder: KDE's platform theme reads the scheme from kdeglobals, qt5ct and qt6ct from a scheme file of
their own, and Windows from the registry.

A scheme is written as KDE writes one, as the colours of its sets (window, view, button, selection,
tooltip); the other forms are made from those."""

import configparser
import os

BREEZE_DARK = "/usr/share/color-schemes/BreezeDark.colors"
SETS = ("Window", "View", "Button", "Selection", "Tooltip", "Complementary", "Header")
# The platform themes that hand a scheme over, as QT_QPA_PLATFORMTHEME names them.
KDE, QT5CT, QT6CT = "kde", "qt5ct", "qt6ct"
THEMES = (KDE, QT5CT, QT6CT)


def _colour_text(colour):
    return ",".join(str(channel) for channel in colour)


def two_colour_scheme(background, foreground, selection):
    """A high-contrast scheme as KDE writes one: every set in the same two colours, the selection
    and the focus in a third."""
    lines = ["[General]", "ColorScheme=HighContrast", ""]
    for name in SETS:
        back, fore = (selection, background) if name == "Selection" else (background, foreground)
        lines += ["[Colors:%s]" % name,
                  "BackgroundNormal=" + _colour_text(back),
                  "BackgroundAlternate=" + _colour_text(back)]
        lines += ["%s=%s" % (key, _colour_text(fore))
                  for key in ("ForegroundNormal", "ForegroundInactive", "ForegroundActive", "ForegroundLink",
                              "ForegroundVisited", "ForegroundNegative", "ForegroundNeutral", "ForegroundPositive")]
        lines += ["%s=%s" % (key, _colour_text(selection)) for key in ("DecorationFocus", "DecorationHover")]
        lines.append("")
    return "\n".join(lines)


def _breeze_dark():
    with open(BREEZE_DARK, encoding="utf-8") as scheme:
        return scheme.read()


# The schemes the tests run under, by name, each made as the text of a KDE colour-scheme file; None
# is the toolkit's own palette, which a desktop that hands it no colours leaves it with. Dark is
# KDE Plasma's Breeze Dark; the high-contrast ones are what students with low vision choose.
LIGHT = "light"
SCHEMES = {
    LIGHT: None,
    "dark": _breeze_dark,
    "white-on-black": lambda: two_colour_scheme((0, 0, 0), (255, 255, 255), (255, 255, 0)),
    "black-on-white": lambda: two_colour_scheme((255, 255, 255), (0, 0, 0), (0, 0, 160)),
}


class Scheme:
    """One scheme's colours, read from the text of its KDE colour-scheme file."""

    def __init__(self, text):
        self.text = text
        self._parser = configparser.ConfigParser(interpolation=None, strict=False)
        self._parser.read_string(text)

    def colour(self, colour_set, key):
        return tuple(int(channel) for channel in self._parser["Colors:" + colour_set][key].split(",")[:3])

    def background(self, colour_set):
        return self.colour(colour_set, "BackgroundNormal")

    def foreground(self, colour_set):
        return self.colour(colour_set, "ForegroundNormal")

    def bevel(self):
        """The light, midlight, dark and mid shades of a button, which frames are drawn in."""
        button = self.background("Button")
        return (_mix(button, (255, 255, 255), 0.5), _mix(button, (255, 255, 255), 0.25),
                _mix(button, (0, 0, 0), 0.5), _mix(button, (0, 0, 0), 0.25))

    def qt_palette(self, disabled=False):
        """The palette's colours in the toolkit's order of colour roles, WindowText to PlaceholderText."""
        fore = "ForegroundInactive" if disabled else "ForegroundNormal"
        window_text, text, button_text = (self.colour(name, fore) for name in ("Window", "View", "Button"))
        return [window_text, self.background("Button"), *self.bevel(), text, window_text, button_text,
                self.background("View"), self.background("Window"), (0, 0, 0), self.background("Selection"),
                self.colour("Selection", fore), text, text, self.colour("View", "BackgroundAlternate"),
                self.background("Window"), self.background("Tooltip"), self.colour("Tooltip", fore), text]

    def windows_colours(self):
        """The system colours of Windows' registry, by value name."""
        window, view, button = self.background("Window"), self.background("View"), self.background("Button")
        text, button_text = self.foreground("View"), self.foreground("Button")
        selection, selected = self.background("Selection"), self.foreground("Selection")
        light, midlight, dark, _ = self.bevel()
        return {
            "Window": view, "WindowText": text, "ButtonFace": button, "ButtonText": button_text,
            "ButtonHilight": light, "ButtonLight": midlight, "ButtonShadow": dark, "ButtonDkShadow": (0, 0, 0),
            "ButtonAlternateFace": button, "Hilight": selection, "HilightText": selected,
            "HotTrackingColor": selection, "GrayText": self.colour("Window", "ForegroundInactive"),
            "InfoWindow": self.background("Tooltip"), "InfoText": self.foreground("Tooltip"),
            "Menu": window, "MenuBar": window, "MenuHilight": selection, "MenuText": self.foreground("Window"),
            "Background": window, "AppWorkSpace": window, "Scrollbar": window, "WindowFrame": text,
            "ActiveBorder": window, "InactiveBorder": window, "ActiveTitle": selection,
            "GradientActiveTitle": selection, "TitleText": selected, "InactiveTitle": window,
            "GradientInactiveTitle": window, "InactiveTitleText": self.foreground("Window"),
        }


def _mix(colour, other, share):
    return tuple(round(a + (b - a) * share) for a, b in zip(colour, other))


def scheme(name):
    """The named scheme, or None for the toolkit's own palette."""
    text = SCHEMES[name]
    return Scheme(text()) if text else None


def _argb(colour):
    return "#ff%02x%02x%02x" % colour


def environment(name, theme, folder):
    """The variables that make programs started with them take the named scheme through theme, whose
    configuration is written into folder."""
    chosen = scheme(name)
    if chosen is None:
        return {}
    os.makedirs(folder, exist_ok=True)
    if theme == KDE:
        with open(os.path.join(folder, "kdeglobals"), "w", encoding="utf-8") as kdeglobals:
            kdeglobals.write(chosen.text)
    else:
        colours = os.path.join(folder, "%s-colours.conf" % theme)
        with open(colours, "w", encoding="utf-8") as scheme_file:
            active, disabled = (", ".join(_argb(c) for c in chosen.qt_palette(d)) for d in (False, True))
            scheme_file.write("[ColorScheme]\nactive_colors=%s\ndisabled_colors=%s\ninactive_colors=%s\n"
                              % (active, disabled, active))
        os.makedirs(os.path.join(folder, theme), exist_ok=True)
        with open(os.path.join(folder, theme, theme + ".conf"), "w", encoding="utf-8") as settings:
            settings.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\n" % colours)
    return {"QT_QPA_PLATFORMTHEME": theme, "XDG_CONFIG_HOME": folder}
