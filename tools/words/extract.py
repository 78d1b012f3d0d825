#!/usr/bin/python3
"""Writes po/playtown.pot, the messages a grown-up reads, from the sources:

    extract.py [ROOT]

- the C++ sources (xgettext): `tr("...")`, `tr("one", "many", n)` and `N_("...")`, with the
  comments that begin `TRANSLATORS:`;
- the scenes' texts that hold a letter (a clock's digits are no message);
- the desktop entry (packaging/playtown.desktop.in: Name, GenericName, Comment, Keywords);
- the web page's words (tools/web-build/page_words.py).

The file is written afresh and the same every time (no creation date), so tools/check-generated
can tell whether it is in step. After it, `msgmerge --update po/LL.po po/playtown.pot` brings
each language's file up to date for its translator.
"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web-build"))
import page_words  # noqa: E402

HEADER = r'''# The words of playtown that a grown-up reads.
# This file is written by tools/words/extract.py from the sources: edit those, and re-run it.
#
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: playtown 1.0.0\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
'''


MINIMAL_HEADER = 'msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n'


def po_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def entry(msgid, where, comment=None):
    lines = []
    if comment:
        lines += [f"#. {line}" for line in comment.splitlines()]
    lines += [f"#: {w}" for w in where]
    lines += [f"msgid {po_string(msgid)}", 'msgstr ""', ""]
    return "\n".join(lines) + "\n"


def scene_texts(root):
    """Each scene text with a letter, with the files it is in."""
    found = {}

    def walk(value, rel):
        if isinstance(value, dict):
            text = value.get("text")
            if isinstance(text, dict) and isinstance(text.get("text"), str):
                t = text["text"]
                if any(c.isalpha() for c in t):
                    found.setdefault(t, set()).add(rel)
            for v in value.values():
                walk(v, rel)
        elif isinstance(value, list):
            for v in value:
                walk(v, rel)

    for path in sorted((root / "scenes").rglob("*.json")):
        walk(json.loads(path.read_text(encoding="utf-8")), path.relative_to(root).as_posix())
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent.parent).resolve()
    sources = sorted(p.relative_to(root).as_posix() for folder in ("src",)
                     for p in (root / folder).rglob("*") if p.suffix in (".cpp", ".h"))
    with tempfile.TemporaryDirectory() as scratch:
        code_pot = pathlib.Path(scratch) / "code.pot"
        subprocess.run(["xgettext", "--from-code=UTF-8", "--language=C++",
                        "--keyword=", "--keyword=tr:1,1t", "--keyword=tr:1,2,3t", "--keyword=N_",
                        "--add-comments=TRANSLATORS:", "--sort-by-file", "--no-wrap", "--add-location=file",
                        "-o", str(code_pot), *sources], cwd=root, check=True)
        desktop_pot = pathlib.Path(scratch) / "desktop.pot"
        subprocess.run(["xgettext", "--from-code=UTF-8", "--language=Desktop", "--no-wrap", "--add-location=file",
                        "--keyword=", "--keyword=Name", "--keyword=GenericName", "--keyword=Comment",
                        "--keyword=Keywords", "-o", str(desktop_pot), "packaging/playtown.desktop.in"],
                       cwd=root, check=True)
        extra = pathlib.Path(scratch) / "extra.pot"
        parts = []
        for text, files in sorted(scene_texts(root).items()):
            parts.append(entry(text, sorted(files), "A text of the scenes."))
        for text, comment in page_words.MESSAGES:
            parts.append(entry(text, ["tools/web-build/page_words.py"], comment))
        extra.write_text(MINIMAL_HEADER + "".join(parts), encoding="utf-8")
        merged = pathlib.Path(scratch) / "all.pot"
        inputs = [p for p in (code_pot, desktop_pot, extra) if p.exists() and p.stat().st_size > 0]
        for pot in (code_pot, desktop_pot):  # xgettext leaves the charset for the translator
            if pot.exists():
                pot.write_text(pot.read_text(encoding="utf-8").replace("charset=CHARSET", "charset=UTF-8"),
                               encoding="utf-8")
        subprocess.run(["msgcat", "--use-first", "--no-wrap", "--sort-by-file", "--add-location=file", "-o", str(merged), *inputs],
                       check=True)
        body = merged.read_text(encoding="utf-8") if merged.exists() else ""
    # The header is ours: the one msgcat keeps holds the date it ran.
    body = body[body.index("\n\n") + 2:] if body.startswith(("#", "msgid \"\"")) else body
    (root / "po" / "playtown.pot").write_text(HEADER + "\n" + body, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
