# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Prints, for each packed copy of a file, how many of the file's bytes a browser has unpacked once each
hundredth of the copy has arrived, as JSON: {"br": [101 counts], "gzip": [...]}. A page reading the file
sees only unpacked bytes, which a compressor spreads unevenly over the packed ones; the table turns them
back into the share of the download.

Usage: arrivaltable.py FILE
"""

import json
import sys
import zlib

import brotli

STEPS = 100
# Python's brotli hands out at most a window's worth of output for each piece of input, so it is fed in
# pieces small enough to be unpacked whole, as a browser unpacks what arrives.
PIECE = 1024


def unpacked_at_each_step(packed, decompressor):
    counts = [0]
    unpacked = 0
    for step in range(1, STEPS + 1):
        start, end = len(packed) * (step - 1) // STEPS, len(packed) * step // STEPS
        for piece in range(start, end, PIECE):
            unpacked += len(decompressor(packed[piece:min(piece + PIECE, end)]))
        counts.append(unpacked)
    return counts


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    path = sys.argv[1]
    with open(path + ".br", "rb") as f:
        unbrotli = brotli.Decompressor()
        table = {"br": unpacked_at_each_step(f.read(), unbrotli.process)}
    with open(path + ".gz", "rb") as f:
        ungzip = zlib.decompressobj(wbits=31)
        table["gzip"] = unpacked_at_each_step(f.read(), ungzip.decompress)
    print(json.dumps(table, separators=(",", ":")))


if __name__ == "__main__":
    main()
