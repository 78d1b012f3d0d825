#pragma once

// The parental gate drawn over the game: the host's gate (`host::ParentalGate`: a sum of two
// two-digit numbers in words, a keypad, 30 seconds shut after a wrong answer) on a panel, with
// its keys as the host lays them out, and the keyboard's digits, backspace and enter as the
// keypad's keys (Escape shuts it through the host's back, `Input::back`).

#include "app/window/RenderOverlay.h"
#include "host/internal/ParentalGate.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <utility>

namespace app {

class GateOverlay : public Overlay {
public:
    explicit GateOverlay(host::ParentalGate& gate) : gate_(gate) {}

    [[nodiscard]] bool showing() const override { return gate_.showing(); }
    void draw(Renderer& renderer) override;
    void press(host::Vec2 screen) override { gate_.press(screen); }
    bool key(SDL_Keycode key) override;
    /// The centre of the keypad's key that does what the keyboard's KEY does.
    [[nodiscard]] std::optional<host::Vec2> pressFor(SDL_Keycode key) const override;

    /// The key action of a keyboard key, or nothing (0 is the digit zero, so a pair comes back).
    static std::optional<int> actionOf(SDL_Keycode key);
    /// What a locked gate says, and its countdown SECONDS before it asks again.
    static std::string lockedText(const host::Words& words);
    static std::string countdownText(const host::Words& words, int seconds);
    /// QUESTION as it is drawn and its size in view pixels: on one line, or on two where one is
    /// wider than the panel (a long language), and smaller only where two are still too wide.
    static std::pair<std::string, double> questionAsDrawn(Renderer& r, const std::string& question);

private:
    host::ParentalGate& gate_;
};

} // namespace app
