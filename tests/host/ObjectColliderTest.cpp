// The first collider found on an object, as scripts ask for it when they tell the physics to ignore
// a pair: the box, else the circle, and a fault when the object has neither.

#include "host/Fault.h"
#include "host/Object.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjectColliderTest, BoxComesBeforeCircleAndNoColliderFaults) {
    host::Object both("both");
    both.add<host::CircleCollider>();
    host::BoxCollider& box = both.add<host::BoxCollider>();
    EXPECT_EQ(&both.collider(), &box);

    host::Object round("round");
    host::CircleCollider& only = round.add<host::CircleCollider>();
    EXPECT_EQ(&round.collider(), &only);

    host::Object bare("bare");
    try {
        bare.collider();
        FAIL() << "no fault";
    } catch (const host::Fault& f) {
        EXPECT_STREQ(f.what(), "bare has no collider");
    }
}

} // namespace
