#pragma once

// The words a grown-up reads, in the grown-up's language. The English text in the source is the
// message's name (gettext's way: `tr("Music")`), so a text without a translation reads as it was
// written. The translations come from po/LL.po, compiled into the program's own tables
// (tools/words/catalogue.py), and the gate's numbers from ICU's spellout rules, written once into
// a table too (tools/words/spellout.py): the web page carries neither gettext nor ICU.
//
// Which language: the one a parent chose in the grown-ups' corner (store key `language`, the
// language's number below; 0 or missing: the system's), else the first of the system's list
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG on the desktop; the browser's languages on the page)
// that the game has, else English.

#include "host/Settings.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// Marks TEXT for the translators without translating it here (it is translated where it is drawn).
#define N_(text) text

struct Language {
    /// Kept in the store as the parent's choice: a language keeps its number for good.
    int number;
    /// As gettext names it (`de`, `zh_CN`), the name of its po file.
    std::string_view code;
    /// Its name in itself, as the corner shows it.
    std::string_view name;
};

class Words {
public:
    /// The store key of the parent's choice.
    static constexpr std::string_view kStoreKey = "language";

    /// Every language the game speaks, English first.
    static std::span<const Language> languages();
    static const Language& english() { return languages().front(); }
    /// The language a locale or language tag names (`de_DE.UTF-8`, `pt-BR`, `zh-Hans-CN`, `C`),
    /// or null when the game does not speak it.
    static const Language* find(std::string_view tag);
    static const Language* byNumber(int number);
    /// The first of PREFERRED that the game speaks, else English.
    static const Language& firstOf(const std::vector<std::string>& preferred);
    /// The system's languages, best first, read through ENV (getenv) in gettext's order: the list
    /// in LANGUAGE (colon-separated), then the first set of LC_ALL, LC_MESSAGES and LANG.
    static std::vector<std::string> fromEnvironment(const std::function<const char*(const char*)>& env);

    /// TEXT in LANGUAGE: its translation, or TEXT itself when it has none.
    static std::string_view translate(const Language& language, std::string_view text);
    /// The singular or plural of a message in LANGUAGE for the count N, by its plural rule.
    static std::string_view translate(const Language& language, std::string_view singular,
                                      std::string_view plural, long n);
    /// N (10 to 99) written out as LANGUAGE writes it; AT_START: capitalised, to begin a sentence.
    static std::string spelt(const Language& language, int n, bool atStart = false);
    /// The parental gate's question for the sum A + B in LANGUAGE, the numbers in words.
    static std::string gateQuestion(const Language& language, int a, int b);
    /// FORMAT (printf's `%s`, `%d` and `%1$s` only, each taking its argument as written) with
    /// ARGS in its places.
    static std::string format(std::string_view format, const std::vector<std::string>& args);

    /// A catalogue over STORE (the parent's choice) and the system's list SYSTEM.
    Words(const Settings& store, const std::vector<std::string>& system);

    /// The language in use: the parent's choice, else the system's.
    [[nodiscard]] const Language& current() const;
    /// The system's language, as it would be without a parent's choice.
    [[nodiscard]] const Language& system() const { return *system_; }
    /// Whether no language is chosen in the store, so the system's is in use.
    [[nodiscard]] bool followsSystem() const;

    [[nodiscard]] std::string_view tr(std::string_view text) const { return translate(current(), text); }
    [[nodiscard]] std::string_view tr(std::string_view singular, std::string_view plural, long n) const {
        return translate(current(), singular, plural, n);
    }

private:
    const Settings& store_;
    const Language* system_;
};

} // namespace host
