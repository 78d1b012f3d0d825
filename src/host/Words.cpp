#include "host/Words.h"

#include "host/internal/WordTables.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {

namespace {

// The numbers are the store's: a language keeps its number when others are added.
constexpr std::array<Language, 12> kLanguages{{
    {1, "en", "English"},
    {2, "de", "Deutsch"},
    {3, "fr", "Fran\u00e7ais"},
    {4, "es", "Espa\u00f1ol"},
    {5, "it", "Italiano"},
    {6, "pt", "Portugu\u00eas"},
    {7, "nl", "Nederlands"},
    {8, "pl", "Polski"},
    {9, "tr", "T\u00fcrk\u00e7e"},
    {10, "ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
    {11, "ja", "\u65e5\u672c\u8a9e"},
    {12, "zh_CN", "\u7b80\u4f53\u4e2d\u6587"},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

const tables::Catalogue* catalogueOf(const Language& language) {
    for (const auto& c : tables::catalogues()) {
        if (c.code == language.code) {
            return &c;
        }
    }
    return nullptr;
}

/// TEXT's translation in LANGUAGE, or nothing (English, or a message without one).
std::string_view lookUp(const Language& language, std::string_view text) {
    const tables::Catalogue* catalogue = catalogueOf(language);
    if (catalogue == nullptr) {
        return {};
    }
    const auto messages = tables::messages();
    const auto it = std::lower_bound(messages.begin(), messages.end(), text);
    if (it == messages.end() || *it != text) {
        return {};
    }
    return catalogue->translations[static_cast<std::size_t>(it - messages.begin())];
}

} // namespace

std::span<const Language> Words::languages() {
    return kLanguages;
}

const Language* Words::find(std::string_view tag) {
    // `de_DE.UTF-8@euro`: the language and the country before the codeset and the modifier.
    tag = tag.substr(0, std::min(tag.find('.'), tag.find('@')));
    if (tag == "C" || tag == "POSIX") {
        return &english();
    }
    std::string t = lower(tag);
    std::replace(t.begin(), t.end(), '-', '_');
    const std::string language = t.substr(0, t.find('_'));
    if (language.empty()) {
        return nullptr;
    }
    if (language == "zh") {
        // The game's Chinese is simplified: written Chinese of Taiwan, Hong Kong and Macao, or
        // a tag that asks for traditional characters, is another language.
        const bool traditional = t.find("hant") != std::string::npos || t.ends_with("_tw") ||
                                 t.ends_with("_hk") || t.ends_with("_mo");
        return traditional ? nullptr : byNumber(12);
    }
    for (const Language& l : kLanguages) {
        if (l.code == language) {
            return &l;
        }
    }
    return nullptr;
}

const Language* Words::byNumber(int number) {
    for (const Language& l : kLanguages) {
        if (l.number == number) {
            return &l;
        }
    }
    return nullptr;
}

const Language& Words::firstOf(const std::vector<std::string>& preferred) {
    for (const std::string& tag : preferred) {
        if (const Language* l = find(tag)) {
            return *l;
        }
    }
    return english();
}

std::vector<std::string> Words::fromEnvironment(const std::function<const char*(const char*)>& env) {
    std::vector<std::string> list;
    if (const char* languages = env("LANGUAGE"); languages != nullptr) {
        std::string_view rest = languages;
        while (!rest.empty()) {
            const std::size_t colon = std::min(rest.find(':'), rest.size());
            if (colon > 0) {
                list.emplace_back(rest.substr(0, colon));
            }
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = env(name); value != nullptr && *value != '\0') {
            list.emplace_back(value);
            break;
        }
    }
    return list;
}

std::string_view Words::translate(const Language& language, std::string_view text) {
    const std::string_view found = lookUp(language, text);
    return found.empty() ? text : found;
}

std::string_view Words::translate(const Language& language, std::string_view singular,
                                  std::string_view plural, long n) {
    const tables::Catalogue* catalogue = catalogueOf(language);
    const std::string key = std::string(singular) + '\0' + std::string(plural);
    const std::string_view forms = lookUp(language, key);
    if (catalogue == nullptr || forms.empty()) {
        return n == 1 ? singular : plural;
    }
    int index = catalogue->plural(n);
    std::size_t from = 0;
    for (; index > 0; --index) {
        const std::size_t nul = forms.find('\0', from);
        if (nul == std::string_view::npos) {
            break; // fewer forms than the rule counts: the last one
        }
        from = nul + 1;
    }
    return forms.substr(from, forms.find('\0', from) - from);
}

std::string Words::spelt(const Language& language, int n, bool atStart) {
    using tables::Spelling;
    const auto spellings = tables::spellings();
    const auto it = std::find_if(spellings.begin(), spellings.end(),
                                 [&](const Spelling& s) { return s.code == language.code; });
    if (it == spellings.end() || n < Spelling::kFirst || n > Spelling::kLast) {
        return std::to_string(n);
    }
    const auto i = static_cast<std::size_t>(n - Spelling::kFirst);
    return std::string(atStart ? it->atStart[i] : it->plain[i]);
}

// TRANSLATORS: not shown. The ICU rule set the gate's numbers are written with in the sentence
// "What is %1$s plus %2$s?": %spellout-numbering, or a %spellout-cardinal-... form where the
// sentence needs a gender or a case (tools/words/spellout.py reads it and writes the numbers).
// xgettext:no-c-format
[[maybe_unused]] constexpr std::string_view kNumberForm = N_("%spellout-numbering");

std::string Words::gateQuestion(const Language& language, int a, int b) {
    // TRANSLATORS: the parental gate's question; %1$s and %2$s are the two numbers, written out
    // (from 10 to 99). Where the sentence begins with a number, it is written capitalised.
    const std::string_view sentence = translate(language, N_("What is %1$s plus %2$s?"));
    const bool firstAtStart = sentence.starts_with("%1$s") || sentence.starts_with("%s");
    const bool secondAtStart = sentence.starts_with("%2$s");
    return format(sentence, {spelt(language, a, firstAtStart), spelt(language, b, secondAtStart)});
}

std::string Words::format(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0; // the argument a plain %s takes
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t position = 0;
        while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) != 0) {
            position = position * 10 + static_cast<std::size_t>(format[j] - '0');
            ++j;
        }
        std::size_t index = next;
        if (position > 0 && j < format.size() && format[j] == '$') {
            index = position - 1;
            ++j;
        } else if (j != i + 1) {
            out += format[i]; // digits without a '$': not a conversion the game writes
            continue;
        }
        if (j < format.size() && (format[j] == 's' || format[j] == 'd') && index < args.size()) {
            out += args[index];
            next = index + 1;
            i = j;
        } else {
            out += format[i];
        }
    }
    return out;
}

Words::Words(const Settings& store, const std::vector<std::string>& system)
    : store_(store), system_(&firstOf(system)) {}

const Language& Words::current() const {
    const Language* chosen = byNumber(store_.get(std::string(kStoreKey)));
    return chosen != nullptr ? *chosen : *system_;
}

bool Words::followsSystem() const {
    return byNumber(store_.get(std::string(kStoreKey))) == nullptr;
}

} // namespace host
