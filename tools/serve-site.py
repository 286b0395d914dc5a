#!/usr/bin/env python3
"""Serves a built page's folder over HTTP as a static host with compression does: a file that has
a .br or .gz beside it (the build writes both) goes out as that, with its Content-Encoding, to a
browser that accepts it; everything else as it is. Python's standard library only.

Usage: serve-site.py FOLDER [--port 8000] [--bind 127.0.0.1]
The end-to-end suite and the page's benchmark serve their sites with the same handler.
"""

import argparse
import functools
import http.server
import os

# Best first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]


def accepted(header):
    """The encodings an Accept-Encoding header allows (a q of 0 refuses one)."""
    allowed = set()
    for item in (header or "").split(","):
        name, _, parameters = item.strip().partition(";")
        quality = parameters.strip()
        if quality.startswith("q=") and float(quality[2:] or 0) == 0:
            continue
        allowed.add(name.strip().lower())
    return allowed


def fresh(path, encoded):
    """Whether encoded is a copy of path made since path last changed: a file edited after the build
    goes out as it is now, never as a stale copy."""
    try:
        return os.stat(encoded).st_mtime >= os.stat(path).st_mtime
    except OSError:
        return False


class PrecompressedHandler(http.server.SimpleHTTPRequestHandler):
    """SimpleHTTPRequestHandler that sends a file's .br or .gz copy when the browser accepts it."""

    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                             ".woff2": "font/woff2", ".map": "application/json", ".js": "text/javascript"})

    varies = False

    def send_head(self):
        self.varies = False
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            index = os.path.join(path, "index.html")
            if not self.path.split("?", 1)[0].endswith("/") or not os.path.isfile(index):
                return super().send_head()
            path = index
        allowed = accepted(self.headers.get("Accept-Encoding"))
        self.varies = any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS)
        for encoding, suffix in ENCODINGS:
            if encoding in allowed and fresh(path, path + suffix):
                return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        try:
            body = open(encoded, "rb")
        except OSError:
            return super().send_head()
        stat = os.fstat(body.fileno())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(int(os.stat(path).st_mtime)))
        self.end_headers()
        return body

    def end_headers(self):
        # A file with compressed copies differs by what the browser accepts, for any cache between.
        if self.varies:
            self.send_header("Vary", "Accept-Encoding")
        super().end_headers()


class QuietHandler(PrecompressedHandler):
    def log_message(self, *args):
        pass


def server(folder, port=0, bind="127.0.0.1", quiet=False):
    """A threading HTTP server of folder on bind:port (0: a free port)."""
    handler = functools.partial(QuietHandler if quiet else PrecompressedHandler, directory=folder)
    return http.server.ThreadingHTTPServer((bind, port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    options = parser.parse_args()
    httpd = server(options.folder, options.port, options.bind)
    print("Serving %s at http://%s:%d/ (Ctrl+C stops it)" % (options.folder, options.bind, options.port), flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        httpd.server_close()


if __name__ == "__main__":
    main()
