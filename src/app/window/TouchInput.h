#pragma once

// Pointers of the window front end: the mouse and every finger of a touch screen, each its
// own pointer, so two children can drag two characters at once. A pointer that goes down and
// up without moving past a small threshold is a press (through the press hit test, at the
// point where it went down); once it moves past the threshold it is a drag, which begins where
// the pointer went down. While an overlay shows, it takes every press and the scene none.
//
// Points arrive in view pixels of the 1280 x 720 view: the renderer's logical size maps the
// window's mouse coordinates, and fingers arrive as fractions of the view. A pointer that goes
// down outside the view, in the letterbox bars on any edge, does nothing.

#include "app/window/RenderOverlay.h"
#include "host/internal/Input.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <utility>

namespace app {

class TouchInput {
public:
    /// How far (view pixels) a pointer may move and still make a press.
    static constexpr double kDragThreshold = 12;
    /// The pointer id of the mouse; fingers get ids from 1 on, never reused.
    static constexpr int kMousePointer = 0;

    TouchInput(host::Input& input, const OverlayStack& overlays) : input_(input), overlays_(overlays) {}

    /// Handles a mouse or finger event; other events are left alone. True when it used EVENT.
    bool handle(const SDL_Event& event);

    // The same by pointer, in view pixels (what `handle` turns events into).
    void down(int pointer, host::Vec2 screen);
    void move(int pointer, host::Vec2 screen);
    void up(int pointer, host::Vec2 screen);
    /// Every pointer lets go (the window lost focus, an overlay came up): drags end, no press.
    void cancelAll();

    /// Pointers down now.
    [[nodiscard]] std::size_t pointersDown() const { return pointers_.size(); }

private:
    struct Pointer {
        host::Vec2 downAt;
        bool dragging = false;
        bool overlay = false; ///< went down while an overlay showed: its press goes there
    };
    int fingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool create);

    host::Input& input_;
    const OverlayStack& overlays_;
    std::map<int, Pointer> pointers_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
    int nextFinger_ = 1;
};

} // namespace app
