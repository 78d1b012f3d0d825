// `print` of the run's own states reads the class-wide slots of the classes they belong to, and a
// path that names nothing says so.

#include "app/runner/Print.h"
#include "ads/AppOpenAdManager.h"
#include "frame/ScoreText.h"
#include "frame/StaticVariable.h"
#include "host/internal/Engine.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kFixtures = testkit::fixtures();

TEST(Print, TheRunsStatesShowTheirClassesSlotsOfThisRun) {
    host::Engine engine(host::EngineOptions(kFixtures / "scenes", kFixtures / "assets"));
    engine.classWide<frame::ScoreText>().scorevalue = 7;
    engine.classWide<frame::StaticVariable>().characterName1 = "girl2";
    engine.classWide<ads::AppOpenAdManager>().isShowingAd = true;

    EXPECT_EQ(app::jsonLine(app::print(engine, "score")), R"({"scorevalue":7})");
    EXPECT_EQ(app::jsonLine(app::print(engine, "slots")),
              R"({"characterName":null,"characterName1":"girl2"})");
    const app::Json ads = app::print(engine, "ads");
    EXPECT_EQ(ads["isShowingAd"], true);
    EXPECT_EQ(ads["isInterstialAdPresent"], false);
    EXPECT_EQ(app::print(engine, "gate")["showing"], false);

    // Another engine's run starts with its own, empty slots.
    host::Engine other(host::EngineOptions(kFixtures / "scenes", kFixtures / "assets"));
    EXPECT_EQ(app::jsonLine(app::print(other, "score")), R"({"scorevalue":0})");
}

TEST(Print, APathThatNamesNothingIsMissingWithItsBytesKept) {
    host::Engine engine(host::EngineOptions(kFixtures / "scenes", kFixtures / "assets"));
    EXPECT_EQ(app::jsonLine(app::print(engine, "Canvas/nobody")), R"({"missing":"Canvas/nobody"})");
    EXPECT_EQ(app::jsonLine(app::print(engine, "bad\xff")), "{\"missing\":\"bad\xEF\xBF\xBD\"}");
}

} // namespace
