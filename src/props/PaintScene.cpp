#include "props/PaintScene.h"

#include "host/Services.h"

#include <array>
#include <optional>
#include <string>

namespace props {

namespace {

/// Alpha of the picture, in 255ths, after 1 .. 30 contacts: 10 a contact up to 21, then 5, with
/// one step of 10 from 24 to 25, and full at 30.
constexpr std::array<int, 30> kRamp = {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  //
                                       100, 110, 120, 130, 140, 150, 160, 170, 180, 190, //
                                       200, 205, 210, 215, 225, 230, 235, 240, 245, 255};

/// The picture's alpha after COUNT contacts; none past the ramp, where the picture stays as it is.
std::optional<double> rampAlpha(std::int32_t count) {
    if (count < 1 || count > static_cast<std::int32_t>(kRamp.size())) {
        return std::nullopt;
    }
    return kRamp[static_cast<std::size_t>(count - 1)] / 255.0;
}

} // namespace

void PaintScene::onBeginDrag() {
    sound->play();
    Spray->play();
}

void PaintScene::onDrag() {
    host::Object& self = object();
    self.setWorldPosition(engine().dragFollowPoint());
    self.get<host::Body>().gravityScale = 0;
    self.get<host::Body>().type = host::Body::kDynamic;
    self.setAsLastSibling();
    rb->constraints = host::Body::kFreezeRotation;
}

void PaintScene::onEndDrag() {
    object().get<host::Body>().gravityScale = 1;
    rb->constraints = host::Body::kFreezeRotation;
    sound->stop();
    Spray->stop();
}

void PaintScene::onCollisionEnter(host::Object& other) {
    host::Object& self = object();
    if (self.tag() == "Player" && other.tag() == "Player") {
        engine().ignoreContacts(other.collider(), self.collider());
    }
    for (int n = 1; n <= kCans; ++n) {
        if (self.name() != "spry" + std::to_string(n) || other.name() != "paint" + std::to_string(n)) {
            continue;
        }
        ++count;
        host::Object& picture = *paint[n - 1];
        picture.setAsLastSibling();
        if (const auto alpha = rampAlpha(count)) {
            picture.get<host::Image>().color = {1, 1, 1, *alpha};
        }
    }
}

PLAYTOWN_CLASS(PaintScene) {
    PLAYTOWN_FIELD(paint);
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_FIELD(count);
    PLAYTOWN_FIELD(rb);
    PLAYTOWN_FIELD(Spray);
    c.draggable();
}

} // namespace props
