# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a Windows shortcut (.lnk) points at, read from its file as Microsoft's shell link format
([MS-SHLLINK]) lays it out."""

import collections
import struct

ShellLink = collections.namedtuple("ShellLink", "target working_directory icon_location")

HEADER_SIZE = 0x4C
HAS_TARGET_ID_LIST = 0x01
HAS_LINK_INFO = 0x02
IS_UNICODE = 0x80
# The optional strings, in the order they follow the link info, by the flag that says one is there.
STRINGS = (("description", 0x04), ("relative_path", 0x08), ("working_directory", 0x10), ("arguments", 0x20),
           ("icon_location", 0x40))
VOLUME_ID_AND_LOCAL_BASE_PATH = 0x01


def _c_string(data, offset):
    return data[offset:data.index(b"\0", offset)].decode("latin-1")


def read_shell_link(path):
    with open(path, "rb") as link:
        data = link.read()
    if struct.unpack_from("<I", data, 0)[0] != HEADER_SIZE:
        raise AssertionError("%s is no shell link" % path)
    flags = struct.unpack_from("<I", data, 20)[0]
    position = HEADER_SIZE
    if flags & HAS_TARGET_ID_LIST:
        position += 2 + struct.unpack_from("<H", data, position)[0]
    target = None
    if flags & HAS_LINK_INFO:
        size, _, info_flags, _, base_offset, _, suffix_offset = struct.unpack_from("<7I", data, position)
        if info_flags & VOLUME_ID_AND_LOCAL_BASE_PATH:
            target = _c_string(data, position + base_offset) + _c_string(data, position + suffix_offset)
        position += size
    strings = {}
    width = 2 if flags & IS_UNICODE else 1
    for name, flag in STRINGS:
        if flags & flag:
            length = struct.unpack_from("<H", data, position)[0]
            text = data[position + 2:position + 2 + length * width]
            strings[name] = text.decode("utf-16-le" if width == 2 else "latin-1").rstrip("\0")
            position += 2 + length * width
    return ShellLink(target, strings.get("working_directory"), strings.get("icon_location"))
