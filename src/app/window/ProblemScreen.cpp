#include "app/window/ProblemScreen.h"

#include "app/window/Renderer.h"
#include "host/Camera.h"

#include <algorithm>

namespace app {

namespace {

constexpr float kViewW = host::Camera::kViewWidth;
constexpr float kViewH = host::Camera::kViewHeight;
constexpr SDL_Color kAccent{180, 60, 40, 255};

/// A text size at most MAX pixels that keeps TEXT inside the view's width (a long folder path).
double fitting(std::string_view text, double max) {
    constexpr double kCharWidth = 0.62; // of the size, for DejaVu Sans at its widest
    const double width = kViewW - 80;
    return std::min(max, width / (kCharWidth * static_cast<double>(std::max<std::size_t>(text.size(), 1))));
}

} // namespace

std::vector<std::string> ProblemScreen::lines(const std::function<std::string(std::string_view)>& tr) const {
    if (!problem_) {
        return {};
    }
    auto lines = problem_->lines(tr);
    if (advice_) {
        lines.back() = tr(*advice_);
    }
    return lines;
}

void ProblemScreen::draw(Renderer& renderer) {
    if (!problem_) {
        return;
    }
    renderer.fillRect({0, 0, kViewW, kViewH}, kPaper);
    const auto lines = this->lines([&](std::string_view s) { return std::string(renderer.tr(s)); });
    // title, what, "It looked in:", where, detail, what to do
    const double sizes[] = {60, 36, 28, 30, 30, 26};
    const double ys[] = {150, 250, 340, 390, 460, 580};
    const SDL_Color colours[] = {kAccent, kInk, kInk, kInk, kInk, kInk};
    for (std::size_t i = 0; i < lines.size() && i < std::size(ys); ++i) {
        renderer.drawText(lines[i], fitting(lines[i], sizes[i]), {kViewW / 2, ys[i]}, colours[i]);
    }
}

} // namespace app
