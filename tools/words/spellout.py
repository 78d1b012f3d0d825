#!/usr/bin/python3
"""Writes src/host/internal/SpelloutTable.cpp, the numbers the parental gate asks in words:

    spellout.py [ROOT]

Each language of po/ writes the numbers 10 to 99 as CLDR's spellout rules do (ICU's
RuleBasedNumberFormat, Debian's python3-icu), with the rule set its translator names in the po
file (the message "%spellout-numbering": a gender or case where the gate's sentence needs one),
and once more capitalised by the language's own casing (Turkish i to İ), for a sentence that
begins with a number. Soft hyphens, which ICU puts between the parts of long German, Dutch and
Italian numbers, are left out: the game never breaks a question inside a word. English comes
from ICU too. The web page carries no ICU: it reads this table.
"""
import pathlib
import sys

import icu

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import cpp  # noqa: E402
import po  # noqa: E402

RULE_SET_MESSAGE = "%spellout-numbering"
FIRST, LAST = 10, 99


def spell(code, rule_set):
    locale = icu.Locale(code)
    formatter = icu.RuleBasedNumberFormat(icu.URBNFRuleSetTag.SPELLOUT, locale)
    names = [str(formatter.getRuleSetName(i)) for i in range(formatter.getNumberOfRuleSetNames())]
    if rule_set not in names:
        raise SystemExit(f"po/{code}.po: ICU has no rule set {rule_set} for {code} (it has {', '.join(names)})")
    formatter.setDefaultRuleSet(rule_set)
    plain, at_start = [], []
    for n in range(FIRST, LAST + 1):
        words = formatter.format(n).replace("\u00ad", "")
        plain.append(words)
        first = str(icu.UnicodeString(words[0]).toUpper(locale))
        at_start.append(first + words[1:])
    return plain, at_start


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent.parent).resolve()
    languages = [("en", RULE_SET_MESSAGE)]
    for code, path in po.languages(root / "po").items():
        chosen = {m.msgid: m.strings[0] for m in po.read(path)[1] if m.translated}
        languages.append((code, chosen.get(RULE_SET_MESSAGE, RULE_SET_MESSAGE)))
    lines = [f"constexpr std::array<Spelling, {len(languages)}> kSpellings{{{{"]
    for code, rule_set in languages:
        plain, at_start = spell(code, rule_set)
        lines.append(f'    // {code}: {rule_set}')
        lines.append(f'    {{"{code}",')
        lines.append("     {" + ", ".join(cpp.string(w) for w in plain) + "},")
        lines.append("     {" + ", ".join(cpp.string(w) for w in at_start) + "}},")
    lines += ["}};"]
    cpp.write_table(root / "src" / "host" / "internal" / "SpelloutTable.cpp",
                    ["Written by tools/words/spellout.py from ICU's spellout rules and po/*.po: re-run it rather",
                     "than edit this."], lines, ["std::span<const Spelling> spellings() { return kSpellings; }"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
