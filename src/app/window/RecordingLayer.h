#pragma once

// The layer a recorded window (`--record`) puts over its overlays: the presses and keys that the
// parental gate and the adverts take are written into the session (`SessionRecorder`) as the taps a
// replay makes there.

#include "app/runner/Recorder.h"
#include "app/window/RenderOverlay.h"

#include <SDL.h>

namespace host {
class AdSdk;
} // namespace host

namespace app {

/// The topmost layer of a recorded window: it takes the input whenever another layer does, writes
/// a press down as the tap a replay makes there, and hands the press or key on to that layer.
class RecordingLayer final : public Overlay {
public:
    RecordingLayer(const OverlayStack& stack, const host::AdSdk& ads, SessionRecorder& recorder)
        : stack_(stack), ads_(ads), recorder_(recorder) {}
    [[nodiscard]] bool showing() const override { return below() != nullptr; }
    [[nodiscard]] bool visible() const override { return false; }
    void draw(Renderer& /*renderer*/) override {}
    void press(host::Vec2 screen) override;
    bool key(SDL_Keycode key) override;

private:
    [[nodiscard]] Overlay* below() const;
    const OverlayStack& stack_;
    const host::AdSdk& ads_;
    SessionRecorder& recorder_;
};

} // namespace app
