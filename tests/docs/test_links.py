# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
# SPDX-License-Identifier: MIT
"""Holds README.md and the pages under docs/ to their links: every relative link names a file that
exists, every #anchor a heading of its page, and README.md links every page under docs/."""
import os
import pathlib
import re
import tempfile
import unittest

SOURCE_DIR = pathlib.Path(os.environ["SOURCE_DIR"])

FENCE = re.compile(r"^(```|~~~).*?^\1", re.MULTILINE | re.DOTALL)
CODE_SPAN = re.compile(r"(`+).+?\1", re.DOTALL)
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE_LINK = re.compile(r"^ {0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+\"[^\"]*\")?\s*$", re.MULTILINE)
HEADING = re.compile(r"^ {0,3}#{1,6}\s+(.+?)\s*#*\s*$", re.MULTILINE)
SCHEME = re.compile(r"^[a-z][a-z0-9+.-]*:", re.IGNORECASE)


def prose(text):
    """The text without its code blocks and code spans, where brackets are no links."""
    return CODE_SPAN.sub("", FENCE.sub("", text))


def anchors(page):
    """The anchors of a page's headings as GitHub and GitLab make them: lower case, letters (Cyrillic
    too), digits, spaces as hyphens, the rest dropped, and -1, -2 after a repeated one."""
    seen = {}
    result = set()
    for heading in HEADING.findall(FENCE.sub("", page.read_text(encoding="utf-8"))):
        text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading).replace("`", "")
        slug = re.sub(r"[^\w\- ]", "", text.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        result.add(slug if count == 0 else f"{slug}-{count}")
    return result


def links(page):
    text = prose(page.read_text(encoding="utf-8"))
    return INLINE_LINK.findall(text) + REFERENCE_LINK.findall(text)


def link_faults(top):
    """What is wrong with the links of top's README.md and docs/, one line per fault."""
    top = pathlib.Path(top)
    readme = top / "README.md"
    pages = sorted((top / "docs").rglob("*.md"))
    faults = []
    linked_from_readme = set()
    for page in [readme] + pages:
        for target in links(page):
            if not target or SCHEME.match(target) or target.startswith("//"):
                continue
            path, _, anchor = target.partition("#")
            file = (page.parent / path).resolve() if path else page.resolve()
            name = f"{page.relative_to(top)}: {target}"
            if not file.exists():
                faults.append(f"{name} names no file")
                continue
            if anchor and file.suffix == ".md" and anchor not in anchors(file):
                faults.append(f"{name} names no heading of {file.relative_to(top.resolve())}")
            if page == readme:
                linked_from_readme.add(file)
    for page in pages:
        if page.resolve() not in linked_from_readme:
            faults.append(f"{page.relative_to(top)} is not linked from README.md")
    return faults


class LinkTest(unittest.TestCase):
    def test_readme_and_docs(self):
        faults = link_faults(SOURCE_DIR)
        self.assertFalse(faults, "\n".join(faults))

    def test_faults_are_found_in_a_small_tree(self):
        rows = [
            ("sound links", "[Testing](docs/testing.md), [its labels](docs/testing.md#the-labels)", {}, []),
            ("a link in a code span or block is none", "[T](docs/testing.md) `[x](gone.md)`\n```\n[y](gone.md)\n```",
             {}, []),
            ("web addresses are not followed", "[T](docs/testing.md) <https://example.org/> [w](https://example.org/x)",
             {}, []),
            ("a reference link", "[T][t]\n\n[t]: docs/testing.md", {}, []),
            ("an anchor of Cyrillic and code", "[T](docs/testing.md#як-запустити-ctest)", {}, []),
            ("a repeated heading", "[T](docs/testing.md#the-labels-1)", {}, []),
            ("a file that is gone", "[T](docs/testing.md) [W](docs/windows.md)", {},
             ["README.md: docs/windows.md names no file"]),
            ("a heading that is gone", "[T](docs/testing.md#the-presets)", {},
             ["README.md: docs/testing.md#the-presets names no heading of docs/testing.md"]),
            ("a page linked only from another page", "[T](docs/testing.md)", {"docs/browser.md": "[T](testing.md)"},
             ["docs/browser.md is not linked from README.md"]),
            ("a page in a folder of docs/", "[T](docs/testing.md) [B](docs/web/browser.md)",
             {"docs/web/browser.md": "[T](../testing.md#the-labels) [G](../gone.md)"},
             ["docs/web/browser.md: ../gone.md names no file"]),
            ("a picture that is gone", "[T](docs/testing.md) ![Q](docs/question.png)", {},
             ["README.md: docs/question.png names no file"]),
        ]
        testing = "# Testing\n\n## The labels\n\n## Як запустити `ctest`\n\n## The labels\n\n[Back](../README.md#top)\n"
        for name, readme, more_pages, expected in rows:
            with self.subTest(name):
                top = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
                (top / "docs").mkdir()
                (top / "README.md").write_text(f"# Top\n\n{readme}\n", encoding="utf-8")
                (top / "docs/testing.md").write_text(testing, encoding="utf-8")
                for page, text in more_pages.items():
                    (top / page).parent.mkdir(exist_ok=True)
                    (top / page).write_text(f"# A page\n\n{text}\n", encoding="utf-8")
                self.assertEqual(link_faults(top), expected)


if __name__ == "__main__":
    unittest.main()
