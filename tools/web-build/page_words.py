"""The words the web page shows before the game runs (its title, its loading screen, the picture
that asks for the phone on its side) and its install manifest's description, in each language
of po/: the page picks the first of the browser's languages that it has.

    MESSAGES                 the English messages, each with a note for its translators
    tables(PO_DIR)           {code: {English: translation}} for every po/LL.po, translated ones only
    manifests(PO_DIR, M)     the manifest M in every language
    script(PO_DIR, NAMES)    the page's inline script that picks the language
"""
import json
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


def manifests(po_dir, manifest):
    """The install manifest MANIFEST (a dict, in English) in each language of PO_DIR:
    {code: manifest}, English under "en", each with its `lang` and its description."""
    result = {"en": dict(manifest, lang="en")}
    for code, words in tables(po_dir).items():
        result[code] = dict(manifest, lang=code.replace("_", "-"),
                            description=words.get(DESCRIPTION, manifest["description"]))
    return result


# Picks the first of the browser's languages that the page has (as the game does:
# src/host/Words.cpp), then shows the page's words in it and links its manifest.
SCRIPT = """<script>
  (function () {
    var words = %(words)s;
    var manifests = %(manifests)s;
    function pick(tag) {
      var t = String(tag).toLowerCase().replace(/-/g, '_');
      var lang = t.split('_')[0];
      if (lang === 'zh') {
        return /hant|_tw$|_hk$|_mo$/.test(t) ? null : 'zh_CN';
      }
      return lang === 'en' || words[lang] ? lang : null;
    }
    var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    var code = 'en';
    for (var i = 0; i < tags.length; i++) {
      var found = pick(tags[i]);
      if (found) { code = found; break; }
    }
    var table = words[code] || {};
    /// The page's own words in the browser's language (English where there is no translation).
    window.playtownWord = function (english) { return table[english] || english; };
    document.documentElement.lang = code.replace('_', '-');
    document.title = window.playtownWord(%(title)s);
    document.querySelector('link[rel=manifest]').href = manifests[code];
    document.addEventListener('DOMContentLoaded', function () {
      document.getElementById('turn').setAttribute('aria-label', window.playtownWord(%(turn)s));
    });
  })();
</script>"""


def script(po_dir, manifest_names):
    """The page's inline script: its words in every language and the manifest of each
    (MANIFEST_NAMES: {code: file name})."""
    return SCRIPT % {
        "words": json.dumps(tables(po_dir), ensure_ascii=False, sort_keys=True),
        "manifests": json.dumps(manifest_names, sort_keys=True),
        "title": json.dumps(TITLE),
        "turn": json.dumps(TURN),
    }
