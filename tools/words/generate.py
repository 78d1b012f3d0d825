#!/usr/bin/python3
"""Writes everything the game carries from po/: run it after editing a po file (and
tools/words/extract.py first, after changing a message in the sources).

    generate.py [ROOT]

- src/host/internal/MessageTable.cpp: the translations (catalogue.py);
- src/host/internal/SpelloutTable.cpp: the gate's numbers in words (spellout.py, ICU);
- packaging/playtown.desktop: the desktop entry with Name[xx], Comment[xx], ... (msgfmt --desktop
  from packaging/playtown.desktop.in and po/LINGUAS).
"""
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else HERE.parent.parent).resolve()
    for writer in ("catalogue.py", "spellout.py"):
        subprocess.run([sys.executable, str(HERE / writer), str(root)], check=True)
    subprocess.run(["msgfmt", "--desktop", "--template=packaging/playtown.desktop.in", "-d", "po",
                    "-o", "packaging/playtown.desktop"], cwd=root, check=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
