// The corner's "save this session": shown only where the platform can hand the session over, and
// a press on it hands it over once.

#include "host/Object.h"
#include "host/internal/Engine.h"
#include "host/internal/HeadlessPlatform.h"
#include "host/internal/Input.h"
#include "host/internal/Loader.h"

#include <gtest/gtest.h>

namespace {

class SavingPlatform : public host::HeadlessPlatform {
public:
    // NOW goes on to the headless platform, while CAN fixes the answer of canSaveSession() for
    // this platform's life.
    SavingPlatform(const std::int64_t* now, bool can) : HeadlessPlatform(now), can_(can) {}
    [[nodiscard]] bool canSaveSession() const override { return can_; }
    void saveSession() override { ++saved; }
    int saved = 0;

private:
    bool can_;
};

TEST(SessionDownload, ShowsWhereTheSessionCanBeHandedOverAndHandsItOverAtAPress) {
    // The button is a child of the object with the script, so its onClick reaches Save through
    // "..", the parent.
    const std::string scene = R"({"objects": [{"name": "session", "scripts": [{"class": "SessionDownload"}],
        "children": [{"name": "button", "components": {"image": {"size": [176, 176]}, "button": {"onClick": [
            {"object": "..", "script": "SessionDownload", "method": "Save"}]}}}]}]})";
    for (const bool can : {true, false}) {
        SCOPED_TRACE(can ? "a platform that can" : "one that cannot");
        std::int64_t now = 0;
        // The engine gets a plain pointer to this platform. Declared before the engine, the
        // platform is destroyed after it.
        SavingPlatform platform(&now, can);
        host::EngineOptions options;
        options.platform = &platform;
        host::Engine engine(options);
        const host::SceneFile file = engine.loader().loadText(scene, "t.json");
        engine.installScene("t", file.roots);
        engine.runFrame();
        host::Object* button = engine.find("session/button");
        // The button must be found in both cases: where the session cannot be saved it is
        // inactive, not gone.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->activeInScene(), can);
        if (can) {
            engine.input().press(*button);
            // The count, unlike a flag, would also show a press that saved twice.
            EXPECT_EQ(platform.saved, 1);
        }
    }
}

} // namespace
