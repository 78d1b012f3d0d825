#!/usr/bin/python3
"""Cuts Noto Sans CJK (Debian's fonts-noto-cjk) to the characters the game's words draw with it:

    fonts.py ROOT NOTO_TTC OUT_DIR

writes OUT_DIR/PlaytownCJK-JP.otf (the collection's Japanese face) and OUT_DIR/PlaytownCJK-SC.otf
(its simplified Chinese one). The game draws a text in a CJK face when the text holds a CJK
character (src/app/TextFaces.cpp): every Japanese or Chinese translation of po/, the gate's
numbers in those languages (ICU's words, as tools/words/spellout.py writes them), and the
corner's language label in every language, whose line may name 日本語 or 简体中文. Each face keeps
printable ASCII too, for the digits and Latin letters of those texts. The cut faces are a few
tens of kilobytes where the whole collection is some twenty megabytes.
"""
import pathlib
import subprocess
import sys
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import po  # noqa: E402
import spellout  # noqa: E402

# The collection's faces (fc-query NotoSansCJK-Regular.ttc).
FACES = {"PlaytownCJK-JP.otf": (0, "ja"), "PlaytownCJK-SC.otf": (2, "zh_CN")}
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
    return 0


if __name__ == "__main__":
    sys.exit(main())
