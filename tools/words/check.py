#!/usr/bin/python3
"""Fails when a message of po/playtown.pot has no translation in some language of po/:

    check.py [ROOT]

A message counts as translated when its po file holds it, not fuzzy, with every form filled in.
Each missing one is a line `po/LL.po: no translation of "MESSAGE"`; a po file for a language the
game does not list in po/LINGUAS, or a listed one without its file, is named too.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import po  # noqa: E402


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent.parent).resolve()
    _, template = po.read(root / "po" / "playtown.pot")
    listed = [line.strip() for line in (root / "po" / "LINGUAS").read_text(encoding="utf-8").splitlines()
              if line.strip() and not line.startswith("#")]
    files = po.languages(root / "po")
    faults = [f"po/{code}.po: missing, though po/LINGUAS lists {code}" for code in listed if code not in files]
    faults += [f"po/{code}.po: {code} is not in po/LINGUAS" for code in files if code not in listed]
    for code, path in files.items():
        translated = {m.key for m in po.read(path)[1] if m.translated}
        faults += [f'po/{code}.po: no translation of "{m.msgid}"' for m in template if m.key not in translated]
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(template)} messages translated in {len(files)} languages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
