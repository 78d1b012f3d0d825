#!/usr/bin/python3
"""Writes src/host/internal/MessageTable.cpp, the translations the game carries, from po/*.po:

    catalogue.py [ROOT]

The English messages of po/playtown.pot, sorted, and for each language the translation of each
(empty where it has none: the game then shows the English), with its plural rule (the po file's
Plural-Forms, a C expression, compiled as it stands). Re-run it after changing a po file;
tools/check-generated fails when the committed table is not what it writes.
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp  # noqa: E402
import po  # noqa: E402



def plural_rule(header, code):
    forms = header.get("Plural-Forms", "")
    m = re.search(r"plural\s*=\s*(.+?);?\s*$", forms)
    if not m:
        raise SystemExit(f"po/{code}.po: no Plural-Forms in its header")
    expr = m.group(1).rstrip(";")
    if not re.fullmatch(r"[n0-9\s()<>=!&|?:%+\-]+", expr):
        raise SystemExit(f"po/{code}.po: a plural rule the game does not compile: {expr}")
    return expr


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent.parent).resolve()
    _, template = po.read(root / "po" / "playtown.pot")
    keys = sorted({m.key for m in template}, key=lambda k: k.encode("utf-8"))
    lines = [f"constexpr std::array<std::string_view, {len(keys)}> kMessages{{"]
    lines += [f"    {cpp.string(k)}," for k in keys]
    lines += ["};", ""]
    catalogues = []
    for code, path in po.languages(root / "po").items():
        header, messages = po.read(path)
        by_key = {m.key: m for m in messages if m.translated}
        name = "k" + "".join(part.capitalize() for part in code.split("_"))
        lines.append(f"// {code}")
        lines.append(f"constexpr std::array<std::string_view, {len(keys)}> {name}{{")
        for k in keys:
            m = by_key.get(k)
            lines.append(f"    {cpp.string(chr(0).join(m.strings)) if m else '{}'},")
        lines += ["};", ""]
        expr = plural_rule(header, code)
        lines.append(f"int plural{name[1:]}([[maybe_unused]] long n) {{ return static_cast<int>({expr}); }}")
        lines.append("")
        catalogues.append((code, name))
    lines += ["constexpr std::array<Catalogue, %d> kCatalogues{{" % len(catalogues)]
    lines += [f'    {{"{code}", {name}, plural{name[1:]}}},' for code, name in catalogues]
    lines += ["}};"]
    cpp.write_table(root / "src" / "host" / "internal" / "MessageTable.cpp",
                    ["Written by tools/words/catalogue.py from po/*.po: edit those, and re-run it."], lines,
                    ["std::span<const std::string_view> messages() { return kMessages; }",
                     "std::span<const Catalogue> catalogues() { return kCatalogues; }"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
