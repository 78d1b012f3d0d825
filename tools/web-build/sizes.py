#!/usr/bin/env python3
"""What the game's code weighs, by part:

    sizes.py BUILD        (BUILD: the web build's folder, build-web after bash tools/web)

It links the game again as BUILD links it, to a scratch folder, keeping its functions' names
(em++ --profiling-funcs; the code is otherwise linked as it is), and counts each function's
body to the part its name belongs to (our own code by namespace, each library by its names'
prefixes), raw and compressed (brotli 11 of the part's bodies together, close to its share of
the compressed file); the data (strings, tables) is given apart.
"""
import pathlib
import re
import shlex
import subprocess
import sys
import tempfile

# Parts in the order they are tried: the first pattern that matches a name decides.
PARTS = [
    ("our code: host", r"^host::|^_ZN4host|\bhost::"),
    ("our code: app", r"^app::|^_ZN3app|\bapp::"),
    ("our code: scripts", r"^(frame|ads|characters|props)::|\b(frame|ads|characters|props)::"),
    ("our code: the page's entry", r"^\(anonymous namespace\)::|^playtown_|^main$"),
    ("Box2D", r"^b2|\bb2[A-Z]"),
    ("JSON (nlohmann)", r"nlohmann"),
    ("C++ library (libc++, libc++abi)", r"std::__2::|^std::|^_ZNSt|^_ZNKSt|^__cxa|^__cxx|^operator |^__gxx|^_Unwind|^__dynamic_cast|^typeinfo|^vtable"),
    ("SDL2_mixer, stb_vorbis", r"^Mix_|^ParseID3|^music_|^stb_vorbis|^vorbis|^_Mix|mixer|^WAV|^OGG|^Music|^VORBIS"),
    ("SDL2_ttf", r"^TTF_|ttf|^UTF8_getch"),
    ("FreeType", r"^FT_|^ft_|^Load_Glyph|^IsMacResource|^Compute_|^Find_Glyph|^open_face|^Normalize|^Line_To|^Conic_To|^Cubic_To|^Ins_|^TT_|^af_|^tt_|^T1_|^t1_|^cff_|^ps_|^psh_|^pfr_|^sfnt|^gray_|^TT_|^FTC_|^cid_|^bdf|^pcf|^t42_|^winfnt|^Ft|^ps[a-z]*_|^hb_|^tt[a-z]+_"),
    ("SDL2_image, stb_image, nanosvg", r"^IMG_|^LoadICOCUR|^stbi|^nsvg|^IMG|^_IMG|^lodepng"),
    ("SDL2", r"^SDL_|^SDL|^egl|^OFFSCREEN|^SetDrawState|^UpdateLogicalSize|^GetYUVPlanes|^EMSCRIPTEN|mgfn-shared\$Blit|^Emscripten_|^GLES2_|^GL_|^SW_|^_SDL|^SDLCALL|^Blit|^BlitN|^Blit_|^emscripten_|^JoystickByDevIndex|^RLE|^SDL2"),
    ("C library (musl), emscripten", r"^[a-z_][a-z0-9_]*$|^\$|^__"),
]


def leb(data, at):
    value = shift = 0
    while True:
        b = data[at]
        at += 1
        value |= (b & 0x7F) << shift
        shift += 7
        if b < 0x80:
            return value, at


def sections(data):
    at = 8
    while at < len(data):
        sid = data[at]
        size, at = leb(data, at + 1)
        yield sid, data[at:at + size]
        at += size


def imported_functions(body):
    count, at = leb(body, 0)
    funcs = 0
    for _ in range(count):
        for _ in range(2):  # module, field
            n, at = leb(body, at)
            at += n
        kind = body[at]
        at += 1
        if kind == 0:
            _, at = leb(body, at)
            funcs += 1
        elif kind == 1:
            at += 1
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 2:
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 3:
            at += 2
        elif kind == 4:
            at += 1
            _, at = leb(body, at)
    return funcs


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1])
    command = shlex.split((build / "CMakeFiles/playtown_web.dir/link.txt").read_text())
    with tempfile.TemporaryDirectory() as scratch:
        out = pathlib.Path(scratch) / "playtown.js"
        args = []
        skip = False
        for a in command:
            if skip:
                skip = False
                continue
            if a in ("--shell-file", "--pre-js", "--preload-file"):
                skip = True
                continue
            args.append(str(out) if a == "playtown.html" else a)
        subprocess.run(args + ["--profiling-funcs"], cwd=build, check=True, capture_output=True)
        weigh(out.with_suffix(".wasm").read_bytes())
    return 0


def weigh(data):
    """Prints what each part of DATA, a WebAssembly module with its functions' names, weighs."""
    imports = 0
    bodies = []
    names = {}
    data_bytes = 0
    for sid, body in sections(data):
        if sid == 2:
            imports = imported_functions(body)
        elif sid == 10:
            count, at = leb(body, 0)
            for _ in range(count):
                size, at = leb(body, at)
                bodies.append(body[at:at + size])
                at += size
        elif sid == 11:
            data_bytes = len(body)
        elif sid == 0:
            n, at = leb(body, 0)
            if body[at:at + n] != b"name":
                continue
            at += n
            while at < len(body):
                kind = body[at]
                size, at = leb(body, at + 1)
                end = at + size
                if kind == 1:
                    count, p = leb(body, at)
                    for _ in range(count):
                        index, p = leb(body, p)
                        ln, p = leb(body, p)
                        names[index] = body[p:p + ln].decode("utf-8", "replace")
                        p += ln
                at = end
    parts = {name: [] for name, _ in PARTS}
    parts["other"] = []
    patterns = [(name, re.compile(p)) for name, p in PARTS]
    for i, b in enumerate(bodies):
        fname = names.get(imports + i, "")
        part = next((name for name, p in patterns if p.search(fname)), "other")
        parts[part].append(b)
    rows = []
    for part, bs in parts.items():
        blob = b"".join(bs)
        br = subprocess.run(["brotli", "-q", "11", "-c"], input=blob, capture_output=True, check=True).stdout if blob else b""
        rows.append((part, len(bs), len(blob), len(br)))
    rows.sort(key=lambda r: -r[3])
    print(f"{'part':40} {'functions':>9} {'bytes':>9} {'brotli':>9}")
    for part, n, raw, br in rows:
        print(f"{part:40} {n:9d} {raw:9d} {br:9d}")
    total = sum(r[2] for r in rows)
    print(f"{'code in all':40} {len(bodies):9d} {total:9d} {sum(r[3] for r in rows):9d}")
    print(f"{'data (strings, tables)':40} {'':9} {data_bytes:9d}")


if __name__ == "__main__":
    sys.exit(main())
