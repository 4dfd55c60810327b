# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""The Windows zip as a student unpacks it."""

import os
import zipfile


def unpacked_folder(archive, into):
    """The zip's one folder, named like the zip, unpacked under into the first time it is asked for."""
    folder = os.path.join(into, os.path.basename(archive)[:-len(".zip")])
    if not os.path.isdir(folder):
        with zipfile.ZipFile(archive) as packed:
            tops = {name.split("/", 1)[0] for name in packed.namelist()}
            if tops != {os.path.basename(folder)}:
                raise AssertionError("the zip holds %s, not one folder named like it" % sorted(tops))
            packed.extractall(into)
    return folder
