"""Serves the browser build on http://localhost:8080/ as a web server would: with the headers that make the page
cross-origin isolated (so that it may run threads), the types browsers insist on, and gzip for who asks. With
--not-isolated, as a host that sends no such headers: the page then loads the bundle without threads.

    python3 tools/web/serve.py FOLDER [--host] [--port N] [--not-isolated]
"""

import argparse
import gzip
import http.server
import io
import os
import socket
import sys
import threading

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".mjs": "text/javascript",
    ".html": "text/html; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".css": "text/css",
}
COMPRESSED = {".wasm", ".js", ".mjs", ".html", ".json", ".webmanifest", ".data", ".svg", ".css", ".font"}


class Cache:
    """Compressed files by path, made again when the file changes."""

    def __init__(self):
        self.lock = threading.Lock()
        self.entries = {}

    def get(self, path):
        stat = os.stat(path)
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            entry = self.entries.get(path)
            if entry and entry[0] == key:
                return entry[1]
        with open(path, "rb") as file:
            body = gzip.compress(file.read(), compresslevel=6, mtime=0)
        with self.lock:
            self.entries[path] = (key, body)
        return body


class Handler(http.server.SimpleHTTPRequestHandler):
    cache = Cache()
    isolated = True

    def end_headers(self):
        if self.isolated:
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], super().guess_type(path))

    def inside(self, path):
        """Whether the path, its links followed, lies inside the served folder."""
        root = os.path.realpath(self.directory)
        return os.path.commonpath([root, os.path.realpath(path)]) == root

    def send_head(self):
        # translate_path drops the query and the fragment and every "..", but follows links wherever they lead.
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].split("#", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.exists(path) and not self.inside(path):
            self.send_error(404)
            return None
        extension = os.path.splitext(path)[1]
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if extension not in COMPRESSED or not wants_gzip or not os.path.isfile(path):
            return super().send_head()
        body = self.cache.get(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.end_headers()
        return io.BytesIO(body)

    def list_directory(self, path):
        self.send_error(404)
        return None

    def log_message(self, format, *args):
        pass

    def handle(self):
        # A page that gives a download up (the bundle with threads, where it cannot start) closes its connection.
        try:
            super().handle()
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build.")
    parser.add_argument("folder")
    parser.add_argument("--host", action="store_true", help="serve on every interface, for a phone on the network")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--not-isolated", action="store_true",
                        help="without the cross-origin isolation headers, as a host that does not send them")
    options = parser.parse_args()
    Handler.isolated = not options.not_isolated

    def handler(*args, **kwargs):
        return Handler(*args, directory=options.folder, **kwargs)

    address = "0.0.0.0" if options.host else "127.0.0.1"
    server = http.server.ThreadingHTTPServer((address, options.port), handler)
    print(f"Wattmoor is served on http://localhost:{server.server_port}/", flush=True)
    if options.host:
        try:
            with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
                probe.connect(("10.255.255.255", 1))
                print(f"  and on http://{probe.getsockname()[0]}:{server.server_port}/ for the network", flush=True)
        except OSError:
            pass
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
