#pragma once

// The one plain screen the window (and the web page) shows when the game cannot start: what is
// missing, where the program looked and why it could not use it, in words a parent can read. It
// covers the whole view and takes every press and key; closing the window ends the program.

#include "app/checks/InstallCheck.h"
#include "app/window/RenderOverlay.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

class ProblemScreen : public Overlay {
public:
    void set(InstallProblem problem) { problem_ = std::move(problem); }
    /// What to do about it, in place of reinstalling (a web page is fetched again by reloading).
    void setAdvice(std::string advice) { advice_ = std::move(advice); }
    /// The lines drawn, title first, in the words TR gives (by default the English).
    [[nodiscard]] std::vector<std::string> lines(const std::function<std::string(std::string_view)>& tr =
                                                     [](std::string_view s) { return std::string(s); }) const;
    [[nodiscard]] const std::optional<InstallProblem>& problem() const { return problem_; }

    [[nodiscard]] bool showing() const override { return problem_.has_value(); }
    void draw(Renderer& renderer) override;
    void press(host::Vec2 screen) override { (void)screen; }
    bool key(SDL_Keycode key) override {
        (void)key;
        return true;
    }

    static constexpr SDL_Color kPaper{246, 242, 232, 255};
    static constexpr SDL_Color kInk{40, 40, 48, 255};

private:
    std::optional<InstallProblem> problem_;
    std::optional<std::string> advice_;
};

} // namespace app
