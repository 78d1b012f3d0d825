// The grown-ups' words as the window draws them, in every language: each character of each text
// is in the face it is drawn with (no empty boxes), and the corner's words stay on its card, clear
// of its buttons and of each other, and a sign's word on its sign.

#include "app/window/AdOverlay.h"
#include "app/window/ParentalGate.h"
#include "app/window/TextFaces.h"
#include "host/Words.h"
#include "host/internal/WordTables.h"
#include "support/WindowTest.h"

#include <SDL_ttf.h>

#include <map>
#include <sstream>

namespace {

using namespace testkit;

/// The build's own copy of the game's data: the CJK faces lie in its fonts folder, beside assets.
std::filesystem::path builtAssets() {
    return std::filesystem::path(PLAYTOWN_BINARY).parent_path() / "share" / "playtown" / "assets";
}

std::vector<char32_t> codePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

/// Every text the game may draw in LANGUAGE's words: each message, the gate's question for every
/// number it may ask (either place), and the corner's label naming each language as the system's.
std::vector<std::string> textsIn(const host::Language& language) {
    std::vector<std::string> texts;
    for (std::string_view message : host::tables::messages()) {
        const std::size_t nul = message.find('\0');
        const std::string_view translated =
            nul == std::string_view::npos
                ? host::Words::translate(language, message)
                : host::Words::translate(language, message.substr(0, nul), message.substr(nul + 1), 2);
        texts.emplace_back(translated);
    }
    for (int n = 10; n <= 99; ++n) {
        texts.push_back(host::Words::gateQuestion(language, n, 10));
        texts.push_back(host::Words::gateQuestion(language, 10, n));
    }
    for (const host::Language& shown : host::Words::languages()) {
        texts.push_back(std::string(shown.name) + "\n" +
                        std::string(host::Words::translate(language, "(system)")));
    }
    return texts;
}

TEST(WordsOnScreenTest, EveryCharacterOfEveryTextIsInTheFaceItIsDrawnWith) {
    ASSERT_EQ(TTF_Init(), 0);
    std::map<app::TextFace, TTF_Font*> faces;
    for (const app::TextFace face : app::kTextFaces) {
        const auto file = app::findFace(builtAssets(), face);
        ASSERT_TRUE(file) << app::faceFile(face) << " is not where the build puts it";
        faces[face] = TTF_OpenFont(file->string().c_str(), 20);
        ASSERT_NE(faces[face], nullptr) << *file;
    }
    for (const host::Language& language : host::Words::languages()) {
        for (const std::string& whole : textsIn(language)) {
            auto lines = app::linesByFace(whole, language.code);
            if (lines.empty()) {
                lines.emplace_back(whole);
            }
            for (const std::string_view text : lines) {
                const app::TextFace face = app::faceFor(text, language.code);
                std::ostringstream missing;
                for (const char32_t c : codePoints(text)) {
                    if (c != U'\n' && TTF_GlyphIsProvided32(faces[face], static_cast<Uint32>(c)) == 0) {
                        missing << " U+" << std::hex << static_cast<std::uint32_t>(c);
                    }
                }
                EXPECT_TRUE(missing.str().empty()) << language.code << ": \"" << text << "\" in "
                                                   << app::faceFile(face) << " lacks" << missing.str();
            }
        }
    }
    for (auto& [face, font] : faces) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(WordsOnScreenTest, TheFaceFollowsTheTextAndTheLanguage) {
    const struct {
        const char* text;
        const char* language;
        app::TextFace face;
    } cases[] = {
        {"Musik", "de", app::TextFace::Latin},
        {"\u041c\u0443\u0437\u044b\u043a\u0430", "ru", app::TextFace::Latin}, // Cyrillic is DejaVu's
        {"\u00d7 \u2190 OK", "ja", app::TextFace::Latin},                     // no CJK character
        {"\u97f3\u697d", "ja", app::TextFace::Japanese},
        {"\u97f3\u4e50", "zh_CN", app::TextFace::Chinese},
        {"\u65e5\u672c\u8a9e (System)", "de", app::TextFace::Japanese}, // a CJK name in a German corner
        {"\u3001", "fr", app::TextFace::Japanese},                      // CJK punctuation
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::faceFor(c.text, c.language), c.face) << c.text;
    }
    // A text whose lines take different faces is drawn line by line; one face, whole.
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(app::linesByFace("J\u0119zyk\n\u65e5\u672c\u8a9e", "pl"),
              (Lines{"J\u0119zyk", "\u65e5\u672c\u8a9e"}));
    EXPECT_EQ(app::linesByFace("Sprache\nDeutsch", "de"), Lines{});
    EXPECT_EQ(app::linesByFace("\u8a00\u8a9e\n\u65e5\u672c\u8a9e", "ja"), Lines{});
}

struct Box {
    std::string what;
    double x0, y0, x1, y1;
    [[nodiscard]] bool within(const Box& o, double slack = 0) const {
        return x0 >= o.x0 - slack && y0 >= o.y0 - slack && x1 <= o.x1 + slack && y1 <= o.y1 + slack;
    }
    /// Whether the boxes overlap by more than a pixel (lines set one under the other touch).
    [[nodiscard]] bool meets(const Box& o) const {
        return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1;
    }
    friend std::ostream& operator<<(std::ostream& os, const Box& b) {
        return os << b.what << " [" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
    }
};

class WordsFitTest : public ::testing::TestWithParam<host::Language> {
protected:
    void SetUp() override {
        app::WindowSetup setup = setupFor(data.path());
        setup.options.scenesDir = game() / "scenes";
        setup.options.assetsDir = builtAssets();
        // The system's language, so the corner's label is at its longest: "Deutsch" over "(System)".
        setup.options.languages = {std::string(GetParam().code)};
        frontEnd = std::make_unique<app::WindowFrontEnd>(setup);
    }
    host::Engine& engine() { return frontEnd->engine(); }

    Box pictureOf(const host::Object& o) {
        const auto& image = o.get<host::Image>();
        const host::Vec3 scale = o.lossyScale();
        const double w = image.size.x * std::abs(scale.x) * host::Camera::kPixelsPerUnit;
        const double h = image.size.y * std::abs(scale.y) * host::Camera::kPixelsPerUnit;
        const host::Vec2 c = engine().camera().worldToScreen(o.worldPosition());
        return {o.name(), c.x - w / 2, c.y - h / 2, c.x + w / 2, c.y + h / 2};
    }
    /// The text of O as drawn: in the language in use, at its size.
    Box textOf(const host::Object& o) {
        const auto& text = o.get<host::Text>();
        const std::string_view words = frontEnd->renderer().tr(text.text);
        const double px = text.size * std::abs(o.lossyScale().y) * host::Camera::kPixelsPerUnit;
        // The lines' em squares: what the glyphs fill (a CJK face sets its lines far apart).
        const double w = frontEnd->renderer().textSize(words, px).first;
        const double h = px * static_cast<double>(std::count(words.begin(), words.end(), '\n') + 1);
        host::Vec2 c = engine().camera().worldToScreen(o.worldPosition());
        if (text.alignLeft) {
            c.x += w / 2;
        }
        return {o.name() + " \"" + std::string(words) + "\"", c.x - w / 2, c.y - h / 2, c.x + w / 2,
                c.y + h / 2};
    }

    TempDir data{"words-fit"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_P(WordsFitTest, TheCornersWordsStayOnItsCardClearOfItsButtonsAndOfEachOther) {
    ASSERT_TRUE(engine().loadScene("Menu"));
    host::Object& panel = at(engine(), "Canvas/Parents/panel");
    panel.setActive(true);
    engine().runFrame(); // the language's label is written as the panel shows
    const Box card = pictureOf(at(engine(), "Canvas/Parents/panel/corner card"));
    // The card's rounded frame: words keep a little inside its outer edge.
    const Box inside{"the card", card.x0 + 20, card.y0 + 20, card.x1 - 20, card.y1 - 20};
    std::vector<Box> texts;
    std::vector<Box> buttons;
    engine().forEachObject([&](host::Object& o) {
        bool inPanel = false;
        for (const host::Object* p = o.parent(); p != nullptr; p = p->parent()) {
            inPanel = inPanel || p == &panel;
        }
        if (!inPanel) {
            return; // hidden ones too: the session's row shows where the platform can save one
        }
        if (const auto* text = o.find<host::Text>(); text != nullptr && !text->text.empty()) {
            texts.push_back(textOf(o));
        }
        if (o.find<host::Button>() != nullptr && o.find<host::Image>() != nullptr) {
            const Box picture = pictureOf(o);
            if (!card.within(picture)) { // the shade around the card, a button that closes the corner
                buttons.push_back(picture);
            }
        }
    });
    ASSERT_GE(texts.size(), 8U);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(texts[i].within(inside)) << texts[i] << " leaves " << inside;
        for (const Box& b : buttons) {
            EXPECT_FALSE(texts[i].meets(b)) << texts[i] << " runs into " << b;
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].meets(texts[j])) << texts[i] << " runs into " << texts[j];
        }
    }
}

TEST_P(WordsFitTest, ASignsWordStaysOnItsSignAndEveryOtherOnTheView) {
    const Box view{"the view", 0, 0, host::Camera::kViewWidth, host::Camera::kViewHeight};
    for (const char* scene : {"Menu", "Selection", "Cafe", "hospital", "Skating", "Shop"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine().loadScene(scene));
        engine().forEachObject([&](host::Object& o) {
            const auto* text = o.find<host::Text>();
            if (text == nullptr || frontEnd->renderer().tr(text->text) == text->text) {
                return; // no words of a language: a clock, a score, an empty notice
            }
            const Box box = textOf(o);
            const host::Object* sign = o.parent();
            if (sign != nullptr && sign->find<host::Image>() != nullptr) {
                const Box board = pictureOf(*sign);
                EXPECT_TRUE(box.within(board, 2)) << box << " leaves its sign " << board;
            } else {
                EXPECT_TRUE(box.within(view)) << box << " leaves " << view;
            }
        });
    }
}

TEST_P(WordsFitTest, TheGatesWordsStayOnItsPanel) {
    const auto panel = host::ParentalGate::panel();
    const double closeKeyLeft = panel.x + panel.w - 100;
    const double title = frontEnd->renderer().textSize(frontEnd->renderer().tr("Ask a grown-up"), 40).first;
    EXPECT_LE(640 + title / 2, closeKeyLeft) << "the title runs under the close key";
    // The question takes two lines where one is too wide, and shrinks only where two are too.
    double smallest = 30;
    for (int n = 10; n <= 99; ++n) {
        for (const auto& [a, b] : {std::pair{n, 77}, std::pair{77, n}}) {
            const auto [text, size] = app::GateOverlay::questionAsDrawn(
                frontEnd->renderer(), host::Words::gateQuestion(GetParam(), a, b));
            smallest = std::min(smallest, size);
            EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 1) << text;
        }
    }
    EXPECT_GE(smallest, 26) << "the longest question is drawn too small";
    // A locked gate's words shrink to the panel where they must, and stay large enough to read.
    app::Renderer& r = frontEnd->renderer();
    for (const std::string& text :
         {app::GateOverlay::lockedText(r.words()), app::GateOverlay::countdownText(r.words(), 30)}) {
        EXPECT_GE(r.sizeWithin(text, 34, panel.w - 60), 26) << text;
    }
}

TEST_P(WordsFitTest, TheRewardedVideosWordsStayOnItsButtonAndOnTheView) {
    app::Renderer& r = frontEnd->renderer();
    // The watch button's words shrink to fit it; they stay large enough to read.
    const double margin = app::AdOverlay::kWatchTextMargin;
    const std::string_view watch = r.tr("Watch to the end");
    const double size =
        r.sizeWithin(watch, app::AdOverlay::kWatchTextSize, app::AdOverlay::kWatchButton.w - 2 * margin);
    EXPECT_GE(size, 30) << watch;
    // Drawn at a whole point size, it may take a pixel or two of its margin, never the button's edge.
    EXPECT_LE(r.textSize(watch, size).first, app::AdOverlay::kWatchButton.w) << watch;
    const std::string_view note = r.tr("The place is open already: close this whenever you like");
    EXPECT_LE(r.textSize(note, 26).first, host::Camera::kViewWidth - 80) << note;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, WordsFitTest,
                         ::testing::ValuesIn(host::Words::languages().begin(),
                                             host::Words::languages().end()),
                         [](const auto& info) { return std::string(info.param.code); });

} // namespace
