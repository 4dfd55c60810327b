# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Writes what nginx, Apache 2.4 and Caddy 2 need to serve the site: each file's type, the packed copy a
browser takes, with Vary, Cache-Control, and the page's Content-Security-Policy with this build's hashes.
Each is a part that goes where the server is told the site's folder (docs/browser.md), at / or under a
sub-path alike.

Usage: serversetups.py SITE_DIR OUT_DIR
"""

import os
import re
import sys

# Every kind of file the site holds; one not named here fails the build rather than go out as whatever a
# server guesses.
TYPES = {
    "html": "text/html",
    "js": "text/javascript",
    "wasm": "application/wasm",
    "webmanifest": "application/manifest+json",
    "png": "image/png",
    "txt": "text/plain",
}
TEXT = ("html", "js", "txt")
PACKED = (".gz", ".br")
# The files' names carry no hash, so a browser keeps each but asks whether it changed.
CACHE_CONTROL = "no-cache"
# A page may frame the quiz only from the site itself.
FRAME_ANCESTORS = "frame-ancestors 'self'"


def content_type(extension):
    return TYPES[extension] + ("; charset=utf-8" if extension in TEXT else "")


def page_policy(site):
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        match = re.search(r'http-equiv="Content-Security-Policy"\s+content="([^"]+)"', f.read())
    if not match:
        sys.exit("index.html holds no Content-Security-Policy")
    return match.group(1) + "; " + FRAME_ANCESTORS


def site_extensions(site):
    extensions = sorted({name.rsplit(".", 1)[-1] for name in os.listdir(site) if not name.endswith(PACKED)})
    unknown = [e for e in extensions if e not in TYPES]
    if unknown:
        sys.exit("no type for the site's .%s files" % ", .".join(unknown))
    return extensions


def nginx(extensions, policy):
    types = "".join("    %s %s;\n" % (TYPES[e], e) for e in extensions)
    cache = 'add_header Cache-Control "%s" always;\n' % CACHE_CONTROL
    return f"""# The quiz's site, inside the location that names its folder (root or alias).
# Debian's own types give .js as application/javascript and know no .webmanifest, and a location of its
# own reaches no sub-path, so these types replace them here.
types {{
{types}}}
default_type application/octet-stream;
charset utf-8;
charset_types {" ".join(TYPES[e] for e in TEXT)};
index index.html;
absolute_redirect off;
# The .br or .gz copy beside each file, to the browsers that take it (libnginx-mod-http-brotli-static),
# rather than the packing on the fly that Debian's nginx.conf turns on.
gzip off;
gzip_static on;
brotli_static on;
gzip_vary on;
{cache}# The policy only on the page, where it applies; nginx sends only this location's add_header lines.
location ~ (/|\\.html)$ {{
    {cache}    add_header Content-Security-Policy "{policy}" always;
}}
"""


def apache(extensions, policy):
    types = "".join("AddType %s .%s\n" % (TYPES[e], e) for e in extensions)
    return f"""# The quiz's site, inside the <Directory> of its folder (mod_rewrite and mod_headers enabled).
Require all granted
Options FollowSymLinks
AllowOverride None
DirectoryIndex index.html
# Debian's mime.conf gives .gz a type of its own and .br the Breton language: a copy is its file's type,
# packed.
RemoveType .gz .br
RemoveLanguage .br
{types}AddCharset utf-8 {" ".join("." + e for e in TEXT)}
AddEncoding br .br
AddEncoding gzip .gz
# The .br or .gz copy beside each file, to the browsers that take it, and none packed again.
SetEnv no-gzip 1
RewriteEngine On
RewriteCond %{{HTTP:Accept-Encoding}} \\bbr\\b
RewriteCond %{{REQUEST_FILENAME}}.br -f
RewriteRule ^ %{{REQUEST_URI}}.br [L]
RewriteCond %{{HTTP:Accept-Encoding}} \\bgzip\\b
RewriteCond %{{REQUEST_FILENAME}}.gz -f
RewriteRule ^ %{{REQUEST_URI}}.gz [L]
Header set Cache-Control "{CACHE_CONTROL}"
Header merge Vary Accept-Encoding
<FilesMatch "\\.html(\\.br|\\.gz)?$">
    Header set Content-Security-Policy "{policy}"
</FilesMatch>
"""


def caddy(extensions, policy):
    types = "".join('@type_{0} path *.{0}\nheader @type_{0} Content-Type "{1}"\n'.format(e, content_type(e))
                    for e in extensions)
    return f"""# The quiz's site, imported where the site's folder is its root (at / or in a handle_path).
# Caddy knows no type for .webmanifest.
{types}header Cache-Control "{CACHE_CONTROL}"
# Caddy sends its unpacked answers without Vary and its packed ones with two: one, set as each goes out.
header {{
    Vary Accept-Encoding
    defer
}}
@page path / */ *.html
header @page Content-Security-Policy "{policy}"
file_server {{
    precompressed br gzip
}}
"""


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, out = sys.argv[1:]
    extensions = site_extensions(site)
    policy = page_policy(site)
    os.makedirs(out, exist_ok=True)
    for name, write in (("nginx.conf", nginx), ("apache.conf", apache), ("caddy.conf", caddy)):
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(write(extensions, policy))


if __name__ == "__main__":
    main()
