// The test program: the game's script classes are registered once, as the game does at start, then
// every test runs. Classes that tests define register themselves.

#include "app/Scripts.h"
#include "host/Registry.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    app::registerGameScripts(host::Registry::instance());
    return RUN_ALL_TESTS();
}
