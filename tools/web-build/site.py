#!/usr/bin/env python3
"""Turns emscripten's output into the site a host serves:

    site.py BUILD SITE PAGE_DIR ICON

BUILD holds playtown.html, .js, .wasm and .data as emscripten wrote them, and playtown.rest (the
files the page fetches after the first scene's, tools/web-build/data.py's); SITE is written afresh:

- playtown.html, the page (never cached by name: it names everything else), with the loading
  screen, the install manifest and the icons;
- playtown.HASH.js, .wasm, .data, .rest, icon-N.HASH.png, icon-maskable-N.HASH.png (the icon in the safe
  zone a launcher cuts to its shape) and playtown.HASH.webmanifest: each name carries its
  content's hash, so a host may let browsers keep them for good (immutable);
- sw.js, the service worker (PAGE_DIR/sw.js), told this build's files and a version made of
  all of their contents: any change of any of them, the page's included, makes a new worker;
- NAME.br and NAME.gz beside every file but the pictures, compressed once here (brotli, gzip), for
  a host to send to browsers that accept them.

The icons are drawn from ICON (SVG) by Debian's rsvg-convert.
"""
import hashlib
import json
import pathlib
import re
import shutil
import subprocess
import sys

import page_words

# The sizes phones ask for: 192 and 512 (Android, and the install prompt's check), 180 (iOS).
ICON_SIZES = (192, 512)
APPLE_ICON_SIZE = 180
# The loading screen and the page's background: the icon's sky.
BACKGROUND = "#8fd3ff"


def short_hash(data):
    return hashlib.sha256(data).hexdigest()[:12]


def hashed(stem, ext, data):
    return f"{stem}.{short_hash(data)}.{ext}"


def replace_once(text, old, new, what):
    if old not in text:
        raise SystemExit(f"site.py: {what}: {old!r} not found")
    return text.replace(old, new)


def icon(svg, size):
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(svg)], check=True,
                          capture_output=True).stdout


# A maskable icon is cut to the launcher's shape (a circle, a squircle...): everything of it that
# must show lies in its safe zone, the middle circle of 80% of its side. The icon's drawing is
# scaled to that (its sun, the farthest from the middle, just inside), on its sky reaching every
# edge, with its snowy hill carried on to the sides and the bottom (the same curve, drawn wider).
MASKABLE_SCALE = 0.72
# The icon's hill: its curve's ends and control point (a quadratic Bezier), and its white.
HILL = ((4, 92), (44, 62), (124, 84))
GROUND = "#ffffff"


def maskable_svg(svg_text):
    side = 128 / MASKABLE_SCALE
    pad = (side - 128) / 2
    left, right, bottom = -pad, 128 + pad, 128 + pad

    def blossom(u, v):  # the quadratic's polar form: (t, t) is its point at t
        (x0, y0), (x1, y1), (x2, y2) = HILL
        a, b, c = (1 - u) * (1 - v), (1 - u) * v + u * (1 - v), u * v
        return a * x0 + b * x1 + c * x2, a * y0 + b * y1 + c * y2

    def at_x(x):  # the parameter where the curve is at X (it rises monotonically in x)
        lo, hi = -4.0, 5.0
        for _ in range(60):
            mid = (lo + hi) / 2
            lo, hi = (mid, hi) if blossom(mid, mid)[0] < x else (lo, mid)
        return lo

    t0, t1 = at_x(left - 1), at_x(right + 1)
    (ax, ay), (cx, cy), (bx, by) = blossom(t0, t0), blossom(t0, t1), blossom(t1, t1)
    # The icon's own sky, a rounded square, gives way to the full-bleed one.
    drawing = re.sub(r'<rect[^>]*fill="' + BACKGROUND + r'"[^>]*/>', "", svg_text, count=1)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{left:.2f} {left:.2f} {side:.2f} {side:.2f}">'
            f'<rect x="{left:.2f}" y="{left:.2f}" width="{side:.2f}" height="{side:.2f}" fill="{BACKGROUND}"/>'
            f'<path d="M{ax:.2f} {ay:.2f} Q{cx:.2f} {cy:.2f} {bx:.2f} {by:.2f} V{bottom:.2f} H{ax:.2f} z" '
            f'fill="{GROUND}"/>{drawing}'
            # over the seam where the icon's own hill ends in rounded corners
            f'<rect x="4" y="112" width="120" height="{bottom - 112:.2f}" fill="{GROUND}"/></svg>')


def icon_from_text(svg_text, size):
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size)], input=svg_text.encode("utf-8"),
                          check=True, capture_output=True).stdout


def compress(path):
    subprocess.run(["brotli", "-q", "11", "-f", "-o", f"{path}.br", str(path)], check=True)
    with open(f"{path}.gz", "wb") as out:
        subprocess.run(["gzip", "-9", "-n", "-c", str(path)], check=True, stdout=out)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    build, site, page_dir, icon_svg = (pathlib.Path(a) for a in sys.argv[1:])
    shutil.rmtree(site, ignore_errors=True)
    site.mkdir(parents=True)
    files = {}  # name in the site -> bytes

    wasm = (build / "playtown.wasm").read_bytes()
    data = (build / "playtown.data").read_bytes()
    # The files the first scene does not need, which the page fetches after the first ones.
    rest = (build / "playtown.rest").read_bytes()
    names = {"wasm": hashed("playtown", "wasm", wasm), "data": hashed("playtown", "data", data),
             "rest": hashed("playtown", "rest", rest)}
    js = (build / "playtown.js").read_text(encoding="utf-8")
    js = replace_once(js, '"playtown.wasm"', json.dumps(names["wasm"]), "the script's wasm")
    js = replace_once(js, '"playtown.data"', json.dumps(names["data"]), "the script's data package")
    js_bytes = js.encode("utf-8")
    names["js"] = hashed("playtown", "js", js_bytes)
    files[names["wasm"]] = wasm
    files[names["data"]] = data
    files[names["rest"]] = rest
    files[names["js"]] = js_bytes

    icons = []
    for size in ICON_SIZES:
        png = icon(icon_svg, size)
        name = hashed(f"icon-{size}", "png", png)
        files[name] = png
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"})
    maskable = maskable_svg(icon_svg.read_text(encoding="utf-8"))
    for size in ICON_SIZES:
        png = icon_from_text(maskable, size)
        name = hashed(f"icon-maskable-{size}", "png", png)
        files[name] = png
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "maskable"})
    apple = icon(icon_svg, APPLE_ICON_SIZE)
    apple_name = hashed(f"icon-{APPLE_ICON_SIZE}", "png", apple)
    files[apple_name] = apple

    manifest = {
        "name": "Playtown",
        "short_name": "Playtown",
        "description": "A play town for small hands: dress, seat and feed the children of a winter resort.",
        "start_url": "playtown.html",
        "scope": "./",
        "id": "playtown.html",
        "display": "fullscreen",
        "display_override": ["fullscreen", "standalone"],
        "orientation": "landscape",
        "background_color": BACKGROUND,
        "theme_color": BACKGROUND,
        "icons": icons,
    }
    # One manifest a language (its lang and description); the page links the browser's own.
    po_dir = pathlib.Path(__file__).resolve().parent.parent.parent / "po"
    manifest_names = {}
    for code, localised in page_words.manifests(po_dir, manifest).items():
        manifest_bytes = json.dumps(localised, indent=1, ensure_ascii=False).encode("utf-8")
        stem = "playtown" if code == "en" else f"playtown.{code}"
        manifest_names[code] = hashed(stem, "webmanifest", manifest_bytes)
        files[manifest_names[code]] = manifest_bytes
    names["manifest"] = manifest_names["en"]

    # The page: emscripten's script tag goes (the loader starts the script once its files are
    # in), and the loader learns what to fetch and how big it is.
    html = (build / "playtown.html").read_text(encoding="utf-8")
    html, tags = re.subn(r'<script[^>]*src="playtown\.js"[^>]*></script>', "", html)
    if tags != 1:
        raise SystemExit("site.py: emscripten's script tag not found in the page")
    page_files = {kind: {"url": names[kind], "bytes": len(files[names[kind]])} for kind in ("js", "wasm", "data", "rest")}
    html = replace_once(html, "/*PLAYTOWN_FILES*/null", json.dumps(page_files), "the loader's file list")
    head = (f'<link rel="manifest" href="{names["manifest"]}">\n'
            f'<link rel="icon" type="image/png" sizes="192x192" href="{icons[0]["src"]}">\n'
            f'<link rel="apple-touch-icon" href="{apple_name}">\n'
            + page_words.script(po_dir, manifest_names))
    html = replace_once(html, "<!--PLAYTOWN_HEAD-->", head, "the page's head")
    # The loading screen shows the icon, drawn by the page itself: nothing to wait for.
    html = replace_once(html, "<!--PLAYTOWN_ICON-->", icon_svg.read_text(encoding="utf-8"), "the loading screen")
    html_bytes = html.encode("utf-8")
    files["playtown.html"] = html_bytes

    # The service worker keeps exactly this build: its name changes with any change of any file
    # it serves, the page's own (whose name stays) among them, so a browser that compares the
    # worker with its own finds a new one.
    build_id = short_hash("".join(f"{name} {short_hash(files[name])}\n" for name in sorted(files)).encode("utf-8"))
    worker = (page_dir / "sw.js").read_text(encoding="utf-8")
    worker = replace_once(worker, "/*PLAYTOWN_BUILD*/null",
                          json.dumps({"id": build_id, "files": sorted(files)}), "the worker's file list")
    files["sw.js"] = worker.encode("utf-8")

    for name, content in files.items():
        path = site / name
        path.write_bytes(content)
        if not name.endswith(".png"):
            compress(path)
    total = {"raw": 0, "br": 0, "gz": 0}
    for name in files:
        total["raw"] += (site / name).stat().st_size
        if not name.endswith(".png"):
            total["br"] += (site / f"{name}.br").stat().st_size
            total["gz"] += (site / f"{name}.gz").stat().st_size
        else:
            total["br"] += (site / name).stat().st_size
            total["gz"] += (site / name).stat().st_size
    print(f"playtown web: site {site}: {total['raw']} bytes, {total['br']} brotli, {total['gz']} gzip")
    return 0


if __name__ == "__main__":
    sys.exit(main())
