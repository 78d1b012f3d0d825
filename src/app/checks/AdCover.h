#pragma once

// The scene check of the advert rectangles: no button and nothing a child drags may lie under the
// banner strip or, in a scene that shows it, the large banner, or the child's press would land on
// the advert. Every state the scene file describes counts: objects that start inactive (panels,
// lists), and each position an animation keys for the object or one of its parents (a list slid
// open, a bar slid away).

#include "host/internal/AdSdk.h"
#include "host/internal/Loader.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AdCover {
    std::string path; ///< the object's path in its scene
    bool largeBanner; ///< under the large banner (else under the strip)
};

/// O has a picture and a child presses it (a button that calls something) or drags it (a drag
/// behaviour).
bool pressable(const host::Object& o);
/// The view rectangle that O's picture covers where it stands now.
host::ViewRect pictureRect(const host::Object& o);

/// Where the banner strip sits in every scene: the position of the ad service of SCENES (the strip
/// it shows stays up across scene loads), or nothing when no scene carries the service.
std::optional<host::ViewRect> stripOf(const std::vector<const host::SceneFile*>& scenes);

/// The buttons and draggable pictures of SCENE that meet the strip STRIP or, when the scene shows
/// the large banner (it carries a `BigBannerHandler`), the large banner.
std::vector<AdCover> advertCovers(const host::SceneFile& scene, const std::optional<host::ViewRect>& strip);

} // namespace app
