// The two name slots belong to the class, not to a script on an object: a scene that carries a
// StaticVariable script neither fills nor empties them, and they outlive every scene load.

#include "frame/StaticVariable.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

using frame::StaticVariable;

class StaticVariableTest : public testkit::SceneTest {};

TEST_F(StaticVariableTest, SlotsOutliveSceneLoadsOfScenesCarryingTheScript) {
    engine().classWide<StaticVariable>().characterName = "Boy3";
    engine().classWide<StaticVariable>().characterName1.reset();
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(engine().loadScene("character_town")) << engine().takeLoadError().value_or("");
        ASSERT_NE(engine().find("Slots")->findScript("StaticVariable"), nullptr);
        engine().runFrame();
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName, "Boy3");
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, std::nullopt);
    }
    EXPECT_TRUE(engine().log().lines().empty());
}

} // namespace
