# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a Windows program carries in its resources, read with wrestool and icotool: its icon and its
version."""

import os
import re
import subprocess
import tempfile

import PIL.Image


def resource(exe, *selection):
    return subprocess.run(["wrestool", "-x", *selection, exe], stdout=subprocess.PIPE, check=True, timeout=60).stdout


def icon_group(exe):
    group = resource(exe, "--type=group_icon", "--name=IDI_ICON1")
    if not group:
        raise AssertionError("%s has no icon named IDI_ICON1" % os.path.basename(exe))
    return group


def program_icons(exe):
    """The pictures of the exe's icon IDI_ICON1, smallest first: their sizes in pixels and their
    pixels, as RGBA row by row."""
    with tempfile.TemporaryDirectory() as scratch:
        icon = os.path.join(scratch, "icon.ico")
        with open(icon, "wb") as out:
            out.write(icon_group(exe))
        subprocess.run(["icotool", "-x", "-o", scratch, icon], check=True, timeout=60)
        pictures = []
        for name in os.listdir(scratch):
            if name.endswith(".png"):
                with PIL.Image.open(os.path.join(scratch, name)) as image:
                    pictures.append((image.size, list(image.convert("RGBA").getdata())))
    return sorted(pictures, key=lambda picture: picture[0])


def version_resource(exe):
    return resource(exe, "--raw", "--type=version")


def version_string(version, key):
    """A value of a version resource's string table, which Windows keeps in UTF-16."""
    text = version.decode("utf-16-le", errors="replace")
    found = re.search(re.escape(key) + r"\x00+([^\x00]+)", text)
    return found.group(1) if found else None
