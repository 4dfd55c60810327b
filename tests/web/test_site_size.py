# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""What a student downloads: every file of the static site with its gzip and brotli copies beside it, each
the same file once unpacked, and the whole within the budget for a slow mobile link.

Usage: test_site_size.py SITE_DIR
"""

import gzip
import os
import sys
import unittest

import brotli

SITE = None
# What the site may weigh as a server with static compression sends it, with gzip and with brotli.
BUDGET_WITH_GZIP = 2300000
BUDGET_WITH_BROTLI = 1800000
PACKED = (".gz", ".br")


def site_files():
    return sorted(name for name in os.listdir(SITE) if not name.endswith(PACKED))


def size(name):
    return os.path.getsize(os.path.join(SITE, name))


class SiteSizeTest(unittest.TestCase):
    def test_each_file_has_its_packed_copies(self):
        for name in site_files():
            with open(os.path.join(SITE, name), "rb") as f:
                original = f.read()
            for suffix, unpack in ((".gz", gzip.decompress), (".br", brotli.decompress)):
                with self.subTest(file=name + suffix):
                    with open(os.path.join(SITE, name + suffix), "rb") as f:
                        self.assertEqual(original, unpack(f.read()))

    def test_site_within_budget(self):
        print("\n%-28s %10s %10s %10s" % ("file", "bytes", "gzip", "brotli"))
        totals = [0, 0, 0]
        for name in site_files():
            sizes = [size(name), size(name + ".gz"), size(name + ".br")]
            totals = [t + s for t, s in zip(totals, sizes)]
            print("%-28s %10d %10d %10d" % (name, *sizes))
        print("%-28s %10d %10d %10d" % ("the site", *totals))
        self.assertLessEqual(totals[1], BUDGET_WITH_GZIP, "the site outgrows its budget with gzip")
        self.assertLessEqual(totals[2], BUDGET_WITH_BROTLI, "the site outgrows its budget with brotli")


def main():
    global SITE
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SITE = os.path.abspath(sys.argv[1])
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
