#!/usr/bin/python3
"""Cuts Noto Sans CJK (Debian's fonts-noto-cjk) to the characters the game's words draw with it:

    fonts.py ROOT NOTO_TTC OUT_DIR

writes OUT_DIR/PlaytownCJK-JP.ttf (the collection's Japanese face) and OUT_DIR/PlaytownCJK-SC.ttf
(its simplified Chinese one), their outlines turned from CFF's cubic curves into TrueType's
quadratic ones: the web page's FreeType has its TrueType driver alone, and the desktop reads them
as it reads DejaVu. The game draws a text in a CJK face when the text holds a CJK
character (src/app/window/TextFaces.cpp): every Japanese or Chinese translation of po/, the gate's
numbers in those languages (ICU's words, as tools/words/spellout.py writes them), and the
corner's language label in every language, whose line may name 日本語 or 简体中文. Each face keeps
printable ASCII too, for the digits and Latin letters of those texts. The cut faces are a few
tens of kilobytes where the whole collection is some twenty megabytes.
"""
import pathlib
import subprocess
import sys
import tempfile

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import po  # noqa: E402
import spellout  # noqa: E402

# The collection's faces (fc-query NotoSansCJK-Regular.ttc).
FACES = {"PlaytownCJK-JP.ttf": (0, "ja"), "PlaytownCJK-SC.ttf": (2, "zh_CN")}
# How far, in font units (1000 an em), a quadratic outline may stray from the cubic one.
MAX_ERROR = 1.0
# The corner names each language in itself (src/host/Words.cpp); a CJK face draws a line that also
# holds a CJK name (日本語 (System)).
LANGUAGE_NAMES = "English Deutsch Français Español Italiano Português Nederlands Polski Türkçe Русский 日本語 简体中文"
# The messages the language label is made of (src/frame/LanguageChoice.cpp).
LABEL_MESSAGES = ("(system)",)


def characters(root, language):
    chars = {chr(c) for c in range(0x20, 0x7F)} | set(LANGUAGE_NAMES)
    for code, path in po.languages(root / "po").items():
        for m in po.read(path)[1]:
            if not m.translated:
                continue
            if code == language or m.msgid in LABEL_MESSAGES:
                chars.update("".join(m.strings))
        if code == language:
            chosen = {m.msgid: m.strings[0] for m in po.read(path)[1] if m.translated}
            plain, at_start = spellout.spell(code, chosen.get(spellout.RULE_SET_MESSAGE, spellout.RULE_SET_MESSAGE))
            chars.update("".join(plain + at_start))
    chars.update("(system)")
    return "".join(sorted(c for c in chars if c.isprintable() or c == "\u00a0"))


def to_truetype(path):
    """Rewrites the CFF font at PATH with TrueType outlines (glyf), in place."""
    font = TTFont(path)
    order = font.getGlyphOrder()
    glyph_set = font.getGlyphSet()
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(glyph_set)
        glyph_set[name].draw(Cu2QuPen(pen, MAX_ERROR, reverse_direction=True))
        glyphs[name] = pen.glyph()
    font["loca"] = newTable("loca")
    font["glyf"] = glyf = newTable("glyf")
    glyf.glyphOrder = order
    glyf.glyphs = glyphs
    del font["CFF "]
    if "VORG" in font:
        del font["VORG"]
    glyf.compile(font)
    hmtx = font["hmtx"]
    for name, glyph in glyf.glyphs.items():
        if hasattr(glyph, "xMin"):
            hmtx[name] = (hmtx[name][0], glyph.xMin)  # the left side bearing TrueType expects
    font["maxp"] = maxp = newTable("maxp")
    maxp.tableVersion = 0x00010000
    for field in ("maxTwilightPoints", "maxStorage", "maxFunctionDefs", "maxInstructionDefs",
                  "maxStackElements", "maxSizeOfInstructions", "maxComponentElements"):
        setattr(maxp, field, 0)
    maxp.maxZones = 1
    maxp.compile(font)
    post = font["post"]
    post.formatType = 2.0
    post.extraNames = []
    post.mapping = {}
    post.glyphOrder = order
    font["head"].glyphDataFormat = 0
    font.sfntVersion = "\0\1\0\0"
    font.save(path)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    root, ttc, out = (pathlib.Path(a).resolve() for a in sys.argv[1:])
    out.mkdir(parents=True, exist_ok=True)
    for name, (number, language) in FACES.items():
        with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
            f.write(characters(root, language))
            text_file = f.name
        try:
            subprocess.run(["pyftsubset", str(ttc), f"--font-number={number}", f"--text-file={text_file}",
                            f"--output-file={out / name}", "--no-hinting", "--layout-features=",
                            "--name-IDs=*", "--notdef-outline"], check=True)
        finally:
            pathlib.Path(text_file).unlink()
        to_truetype(out / name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
