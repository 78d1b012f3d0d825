#!/usr/bin/env python3
"""Writes the game's files as the web page carries them, smaller than the desktop's:

    data.py ROOT OUT FONT      writes OUT/scenes and OUT/assets
    data.py --part OUT REST    parts them into OUT/first and the file REST (below)

- scenes (ROOT/scenes) as JSON without indentation, every sound they name pointing at its OGG;
- sounds (ROOT/assets/sounds/*.wav) as OGG Vorbis (Debian's oggenc), which the mixer plays;
- the font FONT cut to the glyphs the game can draw (Debian's pyftsubset): printable ASCII and
  Latin-1, and every other character of the scenes, of the program's sources and of the
  translations (po/);
- every other asset as it is.

OUT/scenes and OUT/assets are written afresh; nothing under ROOT changes.

They are then parted in two, for a page that starts before all of them are in:

- OUT/first: what the first scene (scenes/game.json's "first") needs, in the data package the game
  starts with: game.json, the first scene, the templates it uses (and theirs), every asset any of
  them names, the sounds the engine plays itself and the Latin face;
- REST (playtown.rest beside emscripten's output): everything else, fetched while the child
  plays: the CJK faces first (a game in Japanese or Chinese waits for its face before its first
  picture), then the rest by folder and name. It is a stream of entries, each the path's length
  and the file's size (four bytes each, little-endian), the path (UTF-8, under /) and the bytes.
"""
import json
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

# Vorbis quality 2 (about 64 kbit/s for stereo, less for the game's mono sounds): the tunes and
# clicks of a children's game lose nothing a phone speaker shows.
OGG_QUALITY = "2"


def sound_name(path):
    return path[: -len(".wav")] + ".ogg"


def rewrite_sounds(value, sounds):
    """VALUE with each text that names one of SOUNDS (asset paths) renamed to its OGG."""
    if isinstance(value, str):
        return sound_name(value) if value in sounds else value
    if isinstance(value, list):
        return [rewrite_sounds(v, sounds) for v in value]
    if isinstance(value, dict):
        return {k: rewrite_sounds(v, sounds) for k, v in value.items()}
    return value


def write_scenes(src, out, sounds):
    for path in sorted(src.rglob("*.json")):
        with open(path, encoding="utf-8") as f:
            scene = json.load(f)
        target = out / path.relative_to(src)
        target.parent.mkdir(parents=True, exist_ok=True)
        with open(target, "w", encoding="utf-8") as f:
            json.dump(rewrite_sounds(scene, sounds), f, ensure_ascii=False, separators=(",", ":"))


def write_sounds(src, out):
    """Converts every WAV under SRC into OUT; returns the asset paths converted (sounds/x.wav)."""
    converted = set()
    for path in sorted(src.rglob("*.wav")):
        rel = path.relative_to(src.parent)
        target = out / sound_name(str(rel))
        target.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["oggenc", "--quiet", "-q", OGG_QUALITY, "-o", str(target), str(path)], check=True)
        converted.add(rel.as_posix())
    return converted


def glyphs(root):
    """Every character the game may draw: printable ASCII and Latin-1, and whatever else its texts
    hold, written as themselves or as escapes (\\u00d7 in a C++ or JSON string)."""
    chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    escape = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")
    for folder, pattern in (("scenes", "*.json"), ("src", "*.cpp"), ("src", "*.h"), ("po", "*.po")):
        for path in (root / folder).rglob(pattern):
            text = path.read_text(encoding="utf-8")
            chars.update(c for c in text if ord(c) > 0x7F)
            chars.update(chr(int(m.group(1) or m.group(2), 16)) for m in escape.finditer(text))
    # The no-break space is no "printable" character to Python, but French sets it before ? ! : ;
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u00a0"))


def write_font(font, root, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write(glyphs(root))
        text_file = f.name
    try:
        subprocess.run(["pyftsubset", str(font), f"--text-file={text_file}", f"--output-file={target}",
                        "--no-hinting", "--desubroutinize", "--layout-features=kern,liga"], check=True)
    finally:
        os.unlink(text_file)


# What the engine plays or draws by its own name, not a scene's (the key click; the Latin face).
ENGINE_ASSETS = ("sounds/click.ogg", "fonts/DejaVuSans.ttf")


def named(value):
    """Every text inside a scene's JSON VALUE."""
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from named(v)
    elif isinstance(value, dict):
        for v in value.values():
            yield from named(v)


def first_files(out):
    """The files under OUT (paths relative to it) the first scene needs: what `part` keeps first."""
    scenes, assets = out / "scenes", out / "assets"
    first = json.loads((scenes / "game.json").read_text(encoding="utf-8"))["first"]
    files = {"scenes/game.json"}
    todo = [scenes / f"{first}.json"]
    while todo:
        path = todo.pop()
        rel = path.relative_to(out).as_posix()
        if rel in files:
            continue
        files.add(rel)
        for text in named(json.loads(path.read_text(encoding="utf-8"))):
            if (scenes / "templates" / f"{text}.json").is_file():
                todo.append(scenes / "templates" / f"{text}.json")
            elif "/" in text and (assets / text).is_file():
                files.add(f"assets/{text}")
    files.update(f"assets/{a}" for a in ENGINE_ASSETS if (assets / a).is_file())
    return files


def rest_order(rel):
    """Where REL comes in the rest's stream: the faces first, then by folder and name."""
    return (not rel.startswith("assets/fonts/"), rel)


def part(out, rest_file):
    first = first_files(out)
    target = out / "first"
    shutil.rmtree(target, ignore_errors=True)
    rest = []
    for path in sorted(p for folder in ("scenes", "assets") for p in (out / folder).rglob("*") if p.is_file()):
        rel = path.relative_to(out).as_posix()
        if rel in first:
            (target / rel).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(path, target / rel)
        else:
            rest.append(rel)
    with open(rest_file, "wb") as f:
        for rel in sorted(rest, key=rest_order):
            name = f"/{rel}".encode("utf-8")
            data = (out / rel).read_bytes()
            f.write(len(name).to_bytes(4, "little") + len(data).to_bytes(4, "little") + name + data)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, out, font = (pathlib.Path(a).resolve() for a in sys.argv[1:])
    assets = root / "assets"
    for folder in ("scenes", "assets"):
        shutil.rmtree(out / folder, ignore_errors=True)
    shutil.copytree(assets, out / "assets", ignore=shutil.ignore_patterns("*.wav"))
    sounds = write_sounds(assets / "sounds", out / "assets")
    write_scenes(root / "scenes", out / "scenes", sounds)
    write_font(font, root, out / "assets" / "fonts" / "DejaVuSans.ttf")
    return 0


def part_main():
    """data.py --part OUT REST: parts OUT's scenes and assets (the CJK faces written beside them)."""
    part(pathlib.Path(sys.argv[2]).resolve(), pathlib.Path(sys.argv[3]))
    return 0


if __name__ == "__main__":
    sys.exit(part_main() if len(sys.argv) == 4 and sys.argv[1] == "--part" else main())
