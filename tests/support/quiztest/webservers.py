# SPDX-FileCopyrightText: 2026 Legal Statistics Quiz contributors
#
# SPDX-License-Identifier: MIT

"""Debian's nginx, Apache and Caddy serving the site on a loopback port with the parts the build writes
for them, each as docs/browser.md takes them in: at / or under a sub-path, with a pid, logs and
temporary files of its own in a folder that goes with it."""

import os
import shutil
import socket
import subprocess
import tempfile

from .waiting import wait_until
from .xserver import terminate


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def listening_ports(pid):
    """The TCP ports the process listens on: its sockets in the kernel's table of those listening, so that a
    port another program took is not taken for the server's."""
    sockets = set()
    for fd in os.listdir("/proc/%d/fd" % pid):
        try:
            target = os.readlink("/proc/%d/fd/%s" % (pid, fd))
        except OSError:
            continue
        if target.startswith("socket:["):
            sockets.add(target[len("socket:["):-1])
    ports = set()
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        with open(table) as f:
            for line in f.readlines()[1:]:
                fields = line.split()
                if fields[3] == "0A" and fields[9] in sockets:
                    ports.add(int(fields[1].rsplit(":", 1)[1], 16))
    return ports


class WebServer:
    """One server; prefix is where the site is, "/" or a sub-path such as "/quiz/"."""

    name = None

    def __init__(self, site, setups, prefix="/"):
        self.site, self.setups, self.prefix = site, setups, prefix
        self.folder = tempfile.mkdtemp(prefix="quiz-%s-" % self.name)
        self.log = open(os.path.join(self.folder, "output.log"), "wb")
        self.process = None
        try:
            self.prepare()
            self.start()
        except BaseException:
            self.close()
            raise

    def start(self):
        """Starts the server on a free port; another test may take that port first, so up to three times."""
        for attempt in range(3):
            self.port = free_port()
            self.url = "http://127.0.0.1:%d%s" % (self.port, self.prefix)
            config = os.path.join(self.folder, "server.conf")
            with open(config, "w") as f:
                f.write(self.config())
            self.process = subprocess.Popen(self.command(config), stdin=subprocess.DEVNULL, stdout=self.log,
                                            stderr=subprocess.STDOUT, env=self.environment())
            try:
                wait_until(self.listening, "%s listening on port %d" % (self.name, self.port), 30, 0.05)
                return
            except RuntimeError:
                if attempt == 2:
                    raise

    def prepare(self):
        """What the server needs in its folder before it starts."""

    @property
    def sub_path(self):
        """The prefix without its last slash, or "" at /."""
        return self.prefix.rstrip("/")

    def environment(self):
        return dict(os.environ)

    def listening(self):
        if self.process.poll() is not None:
            raise RuntimeError("%s ended with status %d: %s" % (self.name, self.process.returncode, self.output()))
        return self.port in listening_ports(self.process.pid)

    def output(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as f:
            return f.read()[-4000:]

    def close(self):
        if self.process:
            terminate(self.process, 15)
        self.log.close()
        shutil.rmtree(self.folder, ignore_errors=True)


class Nginx(WebServer):
    """nginx as Debian's nginx.conf sets it up (its modules, its types, gzip on), the site in a location,
    beside one for scripts and pictures such as a server may have, which the site's must overrule."""

    name = "nginx"

    def prepare(self):
        os.makedirs(os.path.join(self.folder, "temp"))

    def config(self):
        temp = os.path.join(self.folder, "temp")
        if self.sub_path:
            place = "location ^~ %s {\n    alias %s;\n" % (self.sub_path, self.site)
        else:
            place = "location ^~ / {\n    root %s;\n" % self.site
        return f"""include /etc/nginx/modules-enabled/*.conf;
daemon off;
master_process off;
worker_processes 1;
pid {self.folder}/nginx.pid;
error_log {self.folder}/error.log;
events {{ worker_connections 256; }}
http {{
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    gzip on;
    access_log off;
    client_body_temp_path {temp}/body;
    proxy_temp_path {temp}/proxy;
    fastcgi_temp_path {temp}/fastcgi;
    uwsgi_temp_path {temp}/uwsgi;
    scgi_temp_path {temp}/scgi;
    server {{
        listen 127.0.0.1:{self.port};
        location ~* \.(js|png)$ {{
            expires 30d;
        }}
        {place}        include {self.setups}/nginx.conf;
        }}
    }}
}}
"""

    def command(self, config):
        # Debian's modules-enabled names each module from nginx's own prefix.
        return ["nginx", "-p", "/usr/share/nginx/", "-e", os.path.join(self.folder, "error.log"), "-c", config]


class Apache(WebServer):
    """Apache 2.4 with Debian's modules and their settings as Debian enables them, the site in a
    <Directory>, named by an Alias under a sub-path."""

    name = "apache"
    MODULES = ("mpm_event", "authz_core", "alias", "dir", "mime", "env", "setenvif", "filter", "deflate", "headers",
               "rewrite")

    def prepare(self):
        if os.geteuid() == 0:
            # Apache serves nothing as root, and its user may not reach into root's folders.
            os.chmod(self.folder, 0o755)
            self.site = shutil.copytree(self.site, os.path.join(self.folder, "site"))

    def config(self):
        modules = "".join("Include /etc/apache2/mods-available/%s.load\n" % m for m in self.MODULES)
        settings = "".join("IncludeOptional /etc/apache2/mods-available/%s.conf\n" % m for m in self.MODULES)
        user = "User www-data\nGroup www-data\n" if os.geteuid() == 0 else ""
        place = ("Alias %s %s\n" % (self.sub_path, self.site)) if self.sub_path else "DocumentRoot %s\n" % self.site
        return f"""ServerRoot /etc/apache2
ServerName 127.0.0.1
DefaultRuntimeDir {self.folder}
PidFile {self.folder}/apache.pid
ErrorLog {self.folder}/error.log
Mutex file:{self.folder} default
{user}Listen 127.0.0.1:{self.port}
{modules}{settings}<Directory />
    AllowOverride None
    Require all denied
</Directory>
{place}<Directory {self.site}>
    Include {self.setups}/apache.conf
</Directory>
"""

    def command(self, config):
        return ["apache2", "-f", config, "-DFOREGROUND"]


class Caddy(WebServer):
    """Caddy 2 on plain http, the site imported at / or inside a handle_path under a sub-path."""

    name = "caddy"

    def config(self):
        if self.sub_path:
            place = (f"redir {self.sub_path} {self.prefix} permanent\n"
                     f"handle_path {self.prefix}* {{\n"
                     f"    root * {self.site}\n    import {self.setups}/caddy.conf\n}}\n")
        else:
            place = f"root * {self.site}\nimport {self.setups}/caddy.conf\n"
        return f"""{{
    admin off
    auto_https off
    skip_install_trust
}}
http://127.0.0.1:{self.port} {{
{place}}}
"""

    def environment(self):
        return dict(os.environ, HOME=self.folder, XDG_DATA_HOME=self.folder, XDG_CONFIG_HOME=self.folder)

    def command(self, config):
        return ["caddy", "run", "--adapter", "caddyfile", "--config", config]


SERVERS = (Nginx, Apache, Caddy)
