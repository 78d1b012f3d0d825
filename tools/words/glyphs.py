#!/usr/bin/python3
"""Fails when a text the game draws has a character its face lacks, in the fonts of FONTS_DIR:

    glyphs.py ROOT FONTS_DIR

FONTS_DIR holds DejaVuSans.ttf and the CJK cuts as a build carries them (the web page's are cut
smaller than the desktop's). The texts: every translation of po/, the gate's question for every
pair of numbers it asks, and the corner's language label naming every language. A line that
holds a CJK character (U+2E80 and above) is drawn in the CJK face of the language (Chinese for
zh_CN, else Japanese), any other in DejaVu, as src/app/window/TextFaces.cpp chooses; the unit tests
check the desktop's fonts the same way through SDL_ttf.
"""
import pathlib
import sys

from fontTools.ttLib import TTFont

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import fonts  # noqa: E402
import po  # noqa: E402
import spellout  # noqa: E402

NAMES = fonts.LANGUAGE_NAMES.split()


def face_of(line, language):
    if not any(ord(c) >= 0x2E80 for c in line):
        return "DejaVuSans.ttf"
    return "PlaytownCJK-SC.ttf" if language == "zh_CN" else "PlaytownCJK-JP.ttf"


def texts(code, translations):
    tr = lambda m: translations.get(m, m)  # noqa: E731
    yield from translations.values()
    chosen = translations.get(spellout.RULE_SET_MESSAGE, spellout.RULE_SET_MESSAGE)
    sentence = tr("What is %1$s plus %2$s?")
    plain, at_start = spellout.spell(code, chosen)
    for words in plain + at_start:
        yield sentence.replace("%1$s", words).replace("%2$s", words)
    yield from NAMES
    yield tr("(system)")


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, fonts_dir = (pathlib.Path(a).resolve() for a in sys.argv[1:])
    cmaps = {}
    faults = []
    languages = {"en": {}}
    for code, path in po.languages(root / "po").items():
        languages[code] = {m.msgid: "\0".join(m.strings) for m in po.read(path)[1] if m.translated}
    for code, translations in languages.items():
        for text in texts(code, translations):
            for line in text.replace("\0", "\n").split("\n"):
                face = face_of(line, code)
                if face not in cmaps:
                    cmaps[face] = set(TTFont(fonts_dir / face).getBestCmap())
                missing = sorted({c for c in line if ord(c) not in cmaps[face]})
                if missing:
                    faults.append(f"{code}: {line!r} in {face} lacks " + " ".join(f"U+{ord(c):04X}" for c in missing))
    faults = sorted(set(faults))
    for fault in faults[:20]:
        print(fault)
    if len(faults) > 20:
        print(f"... and {len(faults) - 20} more")
    if faults:
        return 1
    print(f"glyphs: every text of {len(languages)} languages is in its face in {fonts_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
