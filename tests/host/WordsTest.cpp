// The grown-ups' words: which language a locale or a browser's tag names, the system's list in
// gettext's order, the first language the game speaks, the parent's choice over the system's,
// the gate's sentence with its numbers in words, and the plural rules compiled from the po files.

#include "host/Words.h"
#include "host/Log.h"

#include "host/internal/Store.h"
#include "host/internal/WordTables.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using host::Words;

// Gives the null that `Words::find` returns for an unknown tag a printable name, so the table
// below can hold both outcomes as plain strings and a failed comparison prints something readable.
std::string codeOf(const host::Language* l) {
    return l == nullptr ? "none" : std::string(l->code);
}

// Country, codeset and modifier fall away, with "-" and "_" read alike and case ignored:
// "de_AT@euro" gives "de" and "NL" gives "nl". Chinese is the exception, as there the rest of the
// tag decides: "zh_SG" gives "zh_CN" but "zh_TW" gives none. "C" and "POSIX" count as English, not
// as unknown.
TEST(WordsTest, ALocaleOrATagNamesTheLanguageTheGameSpeaks) {
    const std::map<std::string, std::string> cases{
        {"de", "de"},
        {"de_DE.UTF-8", "de"},
        {"de_AT@euro", "de"},
        {"pt-BR", "pt"},
        {"pt_PT", "pt"},
        {"NL", "nl"},
        {"ja_JP.eucJP", "ja"},
        {"en_GB", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"C.UTF-8", "en"},
        {"zh", "zh_CN"},
        {"zh_CN.GB2312", "zh_CN"},
        {"zh-Hans-CN", "zh_CN"},
        {"zh_SG", "zh_CN"},
        // Traditional Chinese is another language; so are those the game does not have.
        {"zh_TW", "none"},
        {"zh-Hant", "none"},
        {"zh_HK.UTF-8", "none"},
        {"sv_SE", "none"},
        {"", "none"},
        {"_DE", "none"},
    };
    for (const auto& [tag, code] : cases) {
        EXPECT_EQ(codeOf(Words::find(tag)), code) << tag;
    }
}

// LANGUAGE is a list split at colons, its empty pieces dropped, so ":de::fr:" yields de and fr.
// After it comes one locale at most: the first of LC_ALL, LC_MESSAGES and LANG that is not empty.
// An empty variable counts as unset, which is why an LC_ALL of "" lets "ja_JP" through.
TEST(WordsTest, TheSystemsListIsLanguageThenTheFirstOfLcAllLcMessagesAndLang) {
    using Env = std::map<std::string, std::string>;
    const struct {
        Env env;
        std::vector<std::string> list;
    } cases[] = {
        {{{"LANGUAGE", "de:fr"}, {"LANG", "ru_RU.UTF-8"}}, {"de", "fr", "ru_RU.UTF-8"}},
        {{{"LANGUAGE", ":de::fr:"}}, {"de", "fr"}},
        {{{"LC_ALL", "pl_PL"}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "tr_TR"}}, {"pl_PL"}},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "ja_JP"}, {"LANG", "tr_TR"}}, {"ja_JP"}},
        {{{"LANGUAGE", ""}, {"LANG", "it_IT"}}, {"it_IT"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // The lookup behaves as getenv does, with null for a variable that is not set. The pointer
        // it returns points into `c.env`, which outlives the call.
        const auto list = Words::fromEnvironment([&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(list, c.list);
    }
}

// Languages the game lacks are skipped, not treated as the end of the list: "zh_TW" is passed over
// for "ja". English stands in when nothing matches or the list is empty.
TEST(WordsTest, TheFirstLanguageTheGameSpeaksElseEnglish) {
    EXPECT_EQ(Words::firstOf({"sv", "de_AT", "fr"}).code, "de");
    EXPECT_EQ(Words::firstOf({"zh_TW", "ja"}).code, "ja");
    EXPECT_EQ(Words::firstOf({"en_US", "de"}).code, "en") << "English is a language the game has";
    EXPECT_EQ(Words::firstOf({"sv", "fi"}).code, "en");
    EXPECT_EQ(Words::firstOf({}).code, "en");
}

TEST(WordsTest, TheParentsChoiceComesBeforeTheSystemsAndAnUnknownNumberIsNone) {
    testkit::TempDir dir{"words"};
    host::Log log;
    host::SettingsStore store(dir.path() / "settings.json", log);
    // Built once, before the store holds a choice. The later checks see each `store.set` through
    // this same object, so the choice must not be fixed at construction.
    const Words words(store, {"fr_FR.UTF-8"});
    EXPECT_EQ(words.current().code, "fr");
    EXPECT_TRUE(words.followsSystem());
    EXPECT_EQ(words.tr("Music"), "Musique");
    // A text without a translation comes back as it is, so a missing message shows its English
    // source and not an empty label.
    EXPECT_EQ(words.tr("a text that is no message"), "a text that is no message");
    store.set("language", Words::find("ru")->number);
    EXPECT_EQ(words.current().code, "ru");
    EXPECT_FALSE(words.followsSystem());
    store.set("language", 99); // a language of a later version
    EXPECT_EQ(words.current().code, "fr");
    EXPECT_TRUE(words.followsSystem());
}

TEST(WordsTest, TheGatesQuestionIsTheSentenceOfItsLanguageWithTheNumbersInWords) {
    const struct {
        const char* code;
        int a, b;
        const char* question;
    } cases[] = {
        {"en", 38, 45, "What is thirty-eight plus forty-five?"},
        {"de", 21, 99, "Wie viel ist einundzwanzig plus neunundneunzig?"}, // no soft hyphens
        {"fr", 71, 80, "Combien font soixante-et-onze plus quatre-vingts\u00a0?"},
        {"pt", 21, 32, "Quanto \u00e9 vinte e um mais trinta e dois?"},
        {"ru", 21, 42,
         "\u0421\u043a\u043e\u043b\u044c\u043a\u043e \u0431\u0443\u0434\u0435\u0442 "
         "\u0434\u0432\u0430\u0434\u0446\u0430\u0442\u044c \u043e\u0434\u0438\u043d \u043f\u043b\u044e\u0441 "
         "\u0441\u043e\u0440\u043e\u043a \u0434\u0432\u0430?"},
        // The sentence begins with the number: it is capitalised.
        {"tr", 38, 45, "Otuz sekiz art\u0131 k\u0131rk be\u015f ka\u00e7 eder?"},
        {"ja", 38, 45, "\u4e09\u5341\u516b\u305f\u3059\u56db\u5341\u4e94\u306f\u3044\u304f\u3064\uff1f"},
    };
    // The comparison is byte for byte, so spacing counts too: the French row expects a no-break
    // space before its question mark.
    for (const auto& c : cases) {
        EXPECT_EQ(Words::gateQuestion(*Words::find(c.code), c.a, c.b), c.question) << c.code;
    }
    // Every language writes every number, none as digits.
    for (const host::Language& l : Words::languages()) {
        // Covers every two-digit number, because irregular words sit in the middle of the range,
        // such as the French 71 and 80 above.
        for (int n = 10; n <= 99; ++n) {
            const std::string words = Words::spelt(l, n);
            EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << l.code << " " << words;
            // A soft hyphen is invisible in most output, so it is searched for by its code; one
            // left in a long compound would make the word differ from its plain spelling.
            EXPECT_EQ(words.find("\u00ad"), std::string::npos) << l.code << " " << words;
        }
    }
}

// Plain `%s` takes the arguments in turn, `%2$s` picks one by its position, and `%%` is a literal
// percent sign. Whatever cannot be filled, be it a missing argument or another conversion, stays
// in the text as written.
TEST(WordsTest, FormatPutsItsArgumentsInTheirPlaces) {
    EXPECT_EQ(Words::format("%s (system)", {"Deutsch"}), "Deutsch (system)");
    EXPECT_EQ(Words::format("%2$s then %1$s", {"one", "two"}), "two then one");
    EXPECT_EQ(Words::format("100%% %s", {"sure"}), "100% sure");
    EXPECT_EQ(Words::format("%s and %s", {"only one"}), "only one and %s") << "a missing argument";
    EXPECT_EQ(Words::format("in %d seconds", {"18"}), "in 18 seconds");
    EXPECT_EQ(Words::format("%x %5s %", {"x"}), "%x %5s %") << "no other conversions";
}

TEST(WordsTest, ThePluralRulesAreThePoFilesAndAMessageWithoutOneReadsAsEnglish) {
    std::map<std::string, std::vector<int>> forms; // of 0, 1, 2, 5, 11, 21, 22, 112
    // `plural(n)` gives the index of the form to use. Russian gives 21 form 0, as it does 1, while
    // Polish keeps form 0 for 1 alone and gives 21 form 2. In both, 22 takes form 1 but 112 takes
    // form 2, since it ends in 12.
    for (const auto& c : host::tables::catalogues()) {
        for (long n : {0L, 1L, 2L, 5L, 11L, 21L, 22L, 112L}) {
            forms[std::string(c.code)].push_back(c.plural(n));
        }
    }
    EXPECT_EQ(forms["de"], (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(forms["fr"], (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(forms["ru"], (std::vector<int>{2, 0, 1, 2, 2, 0, 1, 2}));
    EXPECT_EQ(forms["pl"], (std::vector<int>{2, 0, 1, 2, 2, 2, 1, 2}));
    EXPECT_EQ(forms["ja"], (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    const host::Language& de = *Words::find("de");
    // `translate` only picks the text: the `%d` is still in the result and is left for `format` to
    // fill.
    EXPECT_EQ(Words::translate(de, "%d apple", "%d apples", 1), "%d apple");
    EXPECT_EQ(Words::translate(de, "%d apple", "%d apples", 3), "%d apples");
}

} // namespace
