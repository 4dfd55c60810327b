# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Lets the page's Content-Security-Policy run the page's own inline scripts and no others: writes their
SHA-256 hashes where the policy in the page says 'inline-scripts'.

Usage: pinscripts.py PAGE
"""

import base64
import hashlib
import re
import sys

PLACEHOLDER = "'inline-scripts'"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        page = f.read()
    scripts = re.findall(r"<script>(.*?)</script>", page, re.DOTALL)
    if PLACEHOLDER not in page or not scripts:
        sys.exit("%s holds no %s in its policy, or no inline script" % (sys.argv[1], PLACEHOLDER))
    hashes = " ".join("'sha256-%s'" % base64.b64encode(hashlib.sha256(s.encode()).digest()).decode() for s in scripts)
    with open(sys.argv[1], "w", encoding="utf-8") as f:
        f.write(page.replace(PLACEHOLDER, hashes))


if __name__ == "__main__":
    main()
