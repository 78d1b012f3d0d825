// The loading panel of the menu: it covers the menu for five seconds after the start, with the
// banner hidden meanwhile.

#include "frame/loading.h"
#include "host/internal/AdSdk.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

class loadingTest : public testkit::SceneTest {};

TEST_F(loadingTest, TheLoadingPanelGoesAfterFiveSecondsWithTheBannerHiddenMeanwhile) {
    loadText(R"({"objects": [{"name": "AdService", "scripts": [{"class": "AdMob"}]}, {"name": "Panel"},
        {"name": "Loader", "scripts": [{"class": "loading", "fields": {"loadingPanel": "Panel"}}]}]})");
    frames(60);
    EXPECT_TRUE(engine().find("Panel")->activeSelf());
    EXPECT_FALSE(engine().ads().counts(host::AdFormat::Banner).visible);
    frames(239); // 4.98 s after the start
    EXPECT_TRUE(engine().find("Panel")->activeSelf());
    frames(1);
    EXPECT_FALSE(engine().find("Panel")->activeSelf());
    frames(1);
    EXPECT_TRUE(engine().ads().counts(host::AdFormat::Banner).visible);
}

TEST_F(loadingTest, AnEmptyPanelEndsTheSequenceAndTheBannerStaysHidden) {
    loadText(R"({"objects": [{"name": "AdService", "scripts": [{"class": "AdMob"}]},
                         {"name": "Loader", "scripts": [{"class": "loading"}]}]})");
    frames(330);
    EXPECT_FALSE(engine().ads().counts(host::AdFormat::Banner).visible);
    EXPECT_EQ(engine().log().lines().back(), "Fault in loading.loadScene: loadingPanel is empty");
}

} // namespace
