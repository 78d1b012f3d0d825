#include "host/Registry.h"

#include "props/Buttons.h"
#include "props/football.h"

#include <gtest/gtest.h>

namespace {

struct TopLevel {};
namespace inner::deeper {
struct Nested {};
} // namespace inner::deeper

// The scene name of a class is its type's own, however deeply it is nested and however it is spelt.
static_assert(host::className<TopLevel>() == "TopLevel");
static_assert(host::className<inner::deeper::Nested>() == "Nested");
static_assert(host::className<props::football>() == "football");

TEST(Registry, AGameClassIsFoundUnderItsTypesName) {
    const host::ClassInfo* byName = host::Registry::instance().find("Buttons");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName, host::ClassOf<props::Buttons>::info);
    EXPECT_EQ(byName->name, "Buttons");
}

} // namespace
