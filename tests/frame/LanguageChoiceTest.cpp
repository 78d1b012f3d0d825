// The corner's language: its label names the language in use, and a press goes on to the next,
// kept in the store by number, from the system's through every language and back to the system's;
// the gate's next question is asked in the language chosen.

#include "frame/LanguageChoice.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kCorner = R"({"objects": [
    {"name": "Choice", "scripts": [{"class": "LanguageChoice", "fields": {"label": "Choice/label"}}],
     "children": [{"name": "label", "components": {"text": {"text": ""}}}]}]})";

class LanguageChoiceTest : public testkit::SceneTest {
protected:
    void next() { ASSERT_TRUE(engine().callMethod(script<frame::LanguageChoice>("Choice"), "Next")); }
    std::string label() { return at("Choice/label").get<host::Text>().text; }
};

TEST_F(LanguageChoiceTest, APressGoesOnThroughEveryLanguageAndBackToTheSystems) {
    loadText(kCorner);
    EXPECT_EQ(label(), "English\n(system)") << "the tests' system speaks English";
    const struct {
        int stored;
        const char* label;
    } presses[] = {
        {1, "English"},
        {2, "Deutsch"},
        {3, "Fran\u00e7ais"},
        {4, "Espa\u00f1ol"},
        {5, "Italiano"},
        {6, "Portugu\u00eas"},
        {7, "Nederlands"},
        {8, "Polski"},
        {9, "T\u00fcrk\u00e7e"},
        {10, "\u0420\u0443\u0441\u0441\u043a\u0438\u0439"},
        {11, "\u65e5\u672c\u8a9e"},
        {12, "\u7b80\u4f53\u4e2d\u6587"},
        {0, "English\n(system)"},
    };
    for (const auto& p : presses) {
        next();
        EXPECT_EQ(engine().store().get("language"), p.stored);
        EXPECT_EQ(label(), p.label);
    }
}

TEST_F(LanguageChoiceTest, TheGatesNextQuestionIsInTheLanguageChosenAndTheChoiceOutlivesARestart) {
    loadText(kCorner);
    for (int i = 0; i < 10; ++i) {
        next(); // on to Russian
    }
    engine().askGrownUp([] {});
    EXPECT_EQ(engine().gate().question().rfind(
                  "\u0421\u043a\u043e\u043b\u044c\u043a\u043e \u0431\u0443\u0434\u0435\u0442 ", 0),
              0U)
        << engine().gate().question();
    engine().gate().close();

    restart();
    loadText(kCorner);
    EXPECT_EQ(label(), "\u0420\u0443\u0441\u0441\u043a\u0438\u0439");
}

} // namespace
