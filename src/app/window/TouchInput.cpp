#include "app/window/TouchInput.h"

#include "host/Camera.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr double kW = host::Camera::kViewWidth;
constexpr double kH = host::Camera::kViewHeight;

bool inView(host::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < kW && p.y < kH;
}
/// A finger's point (fractions of the view) lies in the view. The renderer puts every finger in
/// the letterbox bars on the view's edge, exactly 0 or 1, so the edge itself counts as outside:
/// a finger there is in a bar (or on the screen's outermost pixel, where no game target lies).
bool fingerInView(float x, float y) {
    return x > 0 && y > 0 && x < 1 && y < 1;
}
host::Vec2 clampToView(host::Vec2 p) {
    return {std::clamp(p.x, 0.0, kW - 1), std::clamp(p.y, 0.0, kH - 1)};
}

} // namespace

int TouchInput::fingerPointer(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    const auto key = std::make_pair(touch, finger);
    if (auto it = fingers_.find(key); it != fingers_.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    const int id = nextFinger_++;
    fingers_[key] = id;
    return id;
}

bool TouchInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // A finger also arrives as the mouse; it is handled as the finger it is.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            down(kMousePointer, {static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
        } else {
            up(kMousePointer, {static_cast<double>(e.button.x), static_cast<double>(e.button.y)});
        }
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        move(kMousePointer, {static_cast<double>(e.motion.x), static_cast<double>(e.motion.y)});
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const host::Vec2 p{e.tfinger.x * kW, e.tfinger.y * kH};
        const bool fingerDown = e.type == SDL_FINGERDOWN;
        if (fingerDown && !fingerInView(e.tfinger.x, e.tfinger.y)) {
            return true; // in a letterbox bar: nothing there to touch
        }
        const int id = fingerPointer(e.tfinger.touchId, e.tfinger.fingerId, fingerDown);
        if (id < 0) {
            return true;
        }
        if (fingerDown) {
            down(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            move(id, p);
        } else {
            up(id, p);
            fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
        }
        return true;
    }
    default:
        return false;
    }
}

void TouchInput::down(int pointer, host::Vec2 screen) {
    if (!inView(screen)) {
        return; // in the letterbox bars: nothing there to touch
    }
    if (pointers_.contains(pointer)) {
        up(pointer, screen); // a down we never saw come up
    }
    Pointer p;
    p.downAt = screen;
    p.overlay = overlays_.top() != nullptr;
    pointers_[pointer] = p;
}

void TouchInput::move(int pointer, host::Vec2 screen) {
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) {
        return;
    }
    Pointer& p = it->second;
    const host::Vec2 at = clampToView(screen);
    if (!p.dragging) {
        if (std::hypot(at.x - p.downAt.x, at.y - p.downAt.y) <= kDragThreshold) {
            return;
        }
        p.dragging = true;
        if (p.overlay || overlays_.top() != nullptr) {
            p.overlay = true; // an overlay's keys are pressed, never dragged
            return;
        }
        input_.pointerDown(pointer, p.downAt);
    }
    if (!p.overlay) {
        input_.pointerMove(pointer, at);
    }
}

void TouchInput::up(int pointer, host::Vec2 screen) {
    (void)screen;
    auto it = pointers_.find(pointer);
    if (it == pointers_.end()) {
        return;
    }
    const Pointer p = it->second;
    pointers_.erase(it);
    if (p.dragging) {
        if (!p.overlay) {
            input_.pointerUp(pointer);
        }
        return;
    }
    if (Overlay* top = overlays_.top()) {
        if (p.overlay) {
            top->press(p.downAt);
        }
        return; // a press that began on the game and ended under an overlay goes nowhere
    }
    if (!p.overlay) {
        input_.tap(p.downAt);
    }
}

void TouchInput::cancelAll() {
    for (const auto& [id, p] : pointers_) {
        if (p.dragging && !p.overlay) {
            input_.cancel(id);
        }
    }
    pointers_.clear();
    fingers_.clear();
}

} // namespace app
