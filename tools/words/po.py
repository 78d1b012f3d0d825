"""Reads gettext's .po and .pot files as the game's tools need them (no third-party module).

    read(PATH) -> (header, [Message])

A Message has `msgid`, `plural` (msgid_plural or None), `strings` (msgstr, or msgstr[N] in
order), `fuzzy`, and `key`: the msgid, joined to its plural by a NUL as gettext's .mo files do.
"""
import dataclasses
import pathlib
import re

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}


def unquote(s):
    return re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), s)


@dataclasses.dataclass
class Message:
    msgid: str
    plural: str | None
    strings: list
    fuzzy: bool
    obsolete: bool = False

    @property
    def key(self):
        return self.msgid if self.plural is None else self.msgid + "\0" + self.plural

    @property
    def translated(self):
        return not self.fuzzy and bool(self.strings) and all(self.strings)


def read(path):
    header = {}
    messages = []
    text = pathlib.Path(path).read_text(encoding="utf-8")
    for block in re.split(r"\n\s*\n", text):
        fields = {}
        key = None
        fuzzy = False
        obsolete = False
        for line in block.splitlines():
            if line.startswith("#~"):
                obsolete = True
                continue
            if line.startswith("#,") and "fuzzy" in line:
                fuzzy = True
                continue
            if line.startswith("#") or not line.strip():
                continue
            m = re.match(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[(\d+)\])?)\s+"(.*)"\s*$', line)
            if m:
                key = m.group(1)
                fields[key] = unquote(m.group(3))
            elif line.startswith('"') and key:
                fields[key] += unquote(line.strip()[1:-1])
            else:
                raise SystemExit(f"{path}: cannot read the line {line!r}")
        if obsolete or "msgid" not in fields:
            continue
        if fields["msgid"] == "":
            for line in fields.get("msgstr", "").splitlines():
                name, _, value = line.partition(":")
                header[name.strip()] = value.strip()
            continue
        plural = fields.get("msgid_plural")
        if plural is None:
            strings = [fields.get("msgstr", "")]
        else:
            strings = [fields[k] for k in sorted((k for k in fields if k.startswith("msgstr[")),
                                                 key=lambda k: int(k[7:-1]))]
        messages.append(Message(fields["msgid"], plural, strings, fuzzy))
    return header, messages


def languages(po_dir):
    """The po files of PO_DIR by language code, sorted."""
    return {p.stem: p for p in sorted(pathlib.Path(po_dir).glob("*.po"))}
