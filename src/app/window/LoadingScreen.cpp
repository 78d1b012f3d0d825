/*
 * Fills the whole view first, which hides the scene left behind, then centres the translated words
 * on top of it.
 */
#include "app/window/LoadingScreen.h"

#include "app/window/Renderer.h"
#include "host/Camera.h"
#include "host/Words.h"

namespace app {

void LoadingScreen::draw(Renderer& renderer) {
    constexpr float kViewW = host::Camera::kViewWidth;
    constexpr float kViewH = host::Camera::kViewHeight;
    renderer.fillRect({0, 0, kViewW, kViewH}, kSky);
    renderer.drawText(renderer.tr(N_("Loading...")), 110, {kViewW / 2, kViewH / 2}, kInk);
}

} // namespace app
