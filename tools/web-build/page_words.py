"""The words the web page shows before the game runs (its title, its loading screen, the picture
that asks for the phone on its side) and its install manifest's description, in each language
of po/: the page picks the first of the browser's languages that it has.

    MESSAGES        the English messages, each with a note for its translators
    tables(PO_DIR)  {code: {English: translation}} for every po/LL.po, translated messages only
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "words"))
import po  # noqa: E402

TITLE = "Playtown"
TURN = "Turn the phone on its side"
LOAD_PROBLEM = "The game could not be loaded (%s). Check the connection, then reload the page."
DESCRIPTION = "A play town for small hands: dress, seat and feed the children of a winter resort."

MESSAGES = [
    (TITLE, "The web page's title: the game's name."),
    (TURN, "Read aloud for a phone held upright: the page shows a phone turning on its side."),
    (LOAD_PROBLEM, "Under the web page's loading bar; %s is the browser's own reason, in its words."),
    (DESCRIPTION, "The description of the game the browser shows when it installs the page."),
]


def tables(po_dir):
    words = {m for m, _ in MESSAGES}
    return {code: {m.msgid: m.strings[0] for m in po.read(path)[1] if m.msgid in words and m.translated}
            for code, path in po.languages(po_dir).items()}
