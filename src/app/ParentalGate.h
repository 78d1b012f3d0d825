#pragma once

// The parental gate: before the game opens a web link it asks a question that a grown-up
// answers at once and a small child cannot, drawn over the game. Either a sum of two
// two-digit numbers to type on an on-screen keypad (or the keyboard), or three numbered
// buttons to press in an order stated in words. Only the right answer opens the link; a wrong
// answer or the close button shuts the gate and the link stays closed. Each question is new.

#include "app/RenderOverlay.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace app {

class ParentalGate : public Overlay {
public:
    enum class Kind { Sum, Order };
    /// What a key of the gate does: a digit 0..9, or one of these.
    static constexpr int kDelete = -1;
    static constexpr int kEnter = -2;
    static constexpr int kClose = -3;
    static constexpr std::size_t kMaxDigits = 3;

    struct Key {
        SDL_FRect rect; ///< view pixels
        std::string label;
        int action = 0;
    };

    /// SEED picks the questions; the window front end seeds it from the system's randomness.
    explicit ParentalGate(std::uint32_t seed);

    /// Shows a new question for URL; PASS gets the URL once the question is answered right.
    /// A gate already showing keeps its question and takes the new link instead.
    void ask(std::string url, std::function<void(const std::string&)> pass);
    /// Closes the gate; the link stays closed.
    void close();

    bool showing() const override { return url_.has_value(); }
    void draw(Renderer& renderer) override;
    void press(host::Vec2 screen) override;
    bool key(SDL_Keycode key) override;

    /// Does what key ACTION does.
    void act(int action);

    Kind kind() const { return kind_; }
    /// The question as the grown-up reads it.
    const std::string& question() const { return question_; }
    const std::vector<Key>& keys() const { return keys_; }
    /// Digits typed so far (sum) or buttons pressed so far (order).
    const std::vector<int>& entered() const { return entered_; }
    /// The key actions that answer the question (for tests and tools: the gate stands between
    /// a child and a link, not between a program and itself).
    std::vector<int> answer() const;

private:
    void newQuestion();
    void layoutKeys();
    void pass();

    std::mt19937 random_;
    std::optional<std::string> url_;
    std::function<void(const std::string&)> pass_;
    Kind kind_ = Kind::Sum;
    std::string question_;
    int a_ = 0, b_ = 0;      ///< the sum's terms
    std::vector<int> order_; ///< the numbers to press, in order
    std::vector<int> shown_; ///< the numbers on the three buttons, left to right
    std::vector<int> entered_;
    std::vector<Key> keys_;
};

} // namespace app
