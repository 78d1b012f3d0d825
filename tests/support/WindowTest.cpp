// The window part's follower script, registered so that the fixture scenes can name it.

#include "support/WindowTest.h"

#include "host/Registry.h"

namespace testkit {
PLAYTOWN_LOCAL_CLASS(WindowFollower) {
    PLAYTOWN_FIELD(presses);
    PLAYTOWN_METHOD(Pressed);
    c.draggable();
}
} // namespace testkit
