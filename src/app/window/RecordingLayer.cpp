#include "app/window/RecordingLayer.h"

#include "host/internal/AdSdk.h"

#include <algorithm>

namespace app {

Overlay* RecordingLayer::below() const {
    const auto& layers = stack_.layers();
    const auto it = std::find_if(layers.rbegin(), layers.rend(),
                                 [this](Overlay* o) { return o != this && o->showing(); });
    return it == layers.rend() ? nullptr : *it;
}

void RecordingLayer::press(host::Vec2 screen) {
    if (Overlay* layer = below()) {
        recorder_.tapped(screen); // a replay's tap there reaches the same gate key or advert button
        layer->press(screen);
    }
}

bool RecordingLayer::key(SDL_Keycode key) {
    Overlay* layer = below();
    if (layer == nullptr) {
        return false;
    }
    if (const auto at = layer->pressFor(key)) {
        recorder_.tapped(*at); // a typed digit of the gate replays as a tap on its key
    }
    const bool advertBefore = ads_.screen().fullScreen.has_value();
    const bool used = layer->key(key);
    if (advertBefore && !ads_.screen().fullScreen.has_value()) {
        recorder_.advertClosed();
    }
    return used;
}

} // namespace app
