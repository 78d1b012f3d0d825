#!/usr/bin/env python3
"""Serves the web build's site on a local port, as a static host should, and prints the page's
address.

    serve.py SITE [--port N] [--host H]

Port 0 (the default) takes a free one. What it sends is what any host of the game must send:

- a file whose name carries its content's hash (playtown.HASH.wasm, icon-192.HASH.png, ...):
  `Cache-Control: public, max-age=31536000, immutable`; every other file (the page, sw.js):
  `Cache-Control: no-cache`, so that a new build is seen at the next start;
- the file's own type (WebAssembly as `application/wasm`, the manifest as
  `application/manifest+json`) and, where the browser accepts it, the compressed copy prepared
  beside it (NAME.br, else NAME.gz) with `Content-Encoding` and `Vary: Accept-Encoding`.
"""
import argparse
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".rest": "application/octet-stream",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".json": "application/json",
}
HASHED = re.compile(r"\.[0-9a-f]{12}\.[a-z]+$")


class Handler(http.server.BaseHTTPRequestHandler):
    site = "."
    protocol_version = "HTTP/1.1"

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        path = urllib.parse.urlsplit(self.path).path
        name = urllib.parse.unquote(path).lstrip("/") or "playtown.html"
        file = os.path.join(self.site, name)
        real = os.path.realpath(file)
        if (os.path.commonpath([real, os.path.realpath(self.site)]) != os.path.realpath(self.site)
                or not os.path.isfile(real) or name.endswith((".br", ".gz"))):
            self.send_error(404)
            return
        ext = os.path.splitext(name)[1]
        accepted = [e.strip().split(";")[0] for e in self.headers.get("Accept-Encoding", "").split(",")]
        encoding = None
        for enc, suffix in (("br", ".br"), ("gzip", ".gz")):
            if enc in accepted and os.path.isfile(real + suffix):
                encoding, real = enc, real + suffix
                break
        with open(real, "rb") as f:
            content = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(ext, "application/octet-stream"))
        self.send_header("Content-Length", str(len(content)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if os.path.isfile(file + ".br") or os.path.isfile(file + ".gz"):
            self.send_header("Vary", "Accept-Encoding")
        if HASHED.search(name):
            self.send_header("Cache-Control", "public, max-age=31536000, immutable")
        else:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("Last-Modified", email.utils.formatdate(os.path.getmtime(file), usegmt=True))
        self.end_headers()
        if body:
            self.wfile.write(content)

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--host", default="127.0.0.1")
    args = parser.parse_args()
    Handler.site = args.site
    server = http.server.ThreadingHTTPServer((args.host, args.port), Handler)
    host, port = server.server_address[:2]
    print(f"http://{host}:{port}/playtown.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
