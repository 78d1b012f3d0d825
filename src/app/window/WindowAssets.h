#pragma once

// Where the window front end finds the files that scenes name: pictures and sounds by their
// asset path, and the font that texts are drawn with.

#include <SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace app {

/// The file of asset PATH (as scenes write it, under ASSETSDIR), or nothing when it is not there.
std::optional<std::filesystem::path> findAsset(const std::filesystem::path& assetsDir,
                                               const std::string& path);

/// DejaVu Sans: the game's own copy under ASSETSDIR/fonts, else the system's.
std::optional<std::filesystem::path> findFont(const std::filesystem::path& assetsDir);

/// The largest picture drawn, either way, in pixels as decoded; a larger one is a placeholder.
inline constexpr int kMaxPicturePixels = 4096;
/// The most elements an SVG picture may have (the game's own have at most about 110), the largest
/// SVG file (theirs are under 6 KB: the work of drawing long paths grows faster than their length)
/// and the largest picture file read at all.
inline constexpr std::size_t kMaxSvgElements = 20'000;
inline constexpr std::uintmax_t kMaxSvgBytes = 64U << 10U;
inline constexpr std::uintmax_t kMaxPictureBytes = 16U << 20U;
/// Drawing an SVG goes over every pixel of the picture once for each of its shapes, and over
/// every row once for each edge of its paths: its work is its weight (its elements, or a 64th of
/// its bytes where long paths weigh more) times the pixels it is drawn at. At most this much: the
/// game's own pictures fit whole at the 1600 x 900 pixels a full-view picture takes in a 1280 x 720
/// window; a heavier picture is drawn at fewer pixels and scaled up, once, in 3 s at worst.
inline constexpr double kMaxSvgWork = 2.5e8;

/// What the check of a picture file found before anything is decoded.
struct PictureCheck {
    /// Why it cannot be drawn (a PNG, GIF, BMP or JPEG that declares more than kMaxPicturePixels
    /// either way, an SVG of too many elements, a file too large); nothing when it may be decoded.
    std::optional<std::string> problem;
    /// An SVG's weight for its drawing's work (see kMaxSvgWork); 0 for other pictures.
    double svgWeight = 0;
};
PictureCheck checkPicture(const std::filesystem::path& file);

/// The pixels, at most WIDTH x HEIGHT and at least 1 x 1, at which an SVG of WEIGHT is drawn
/// within kMaxSvgWork, keeping its shape.
std::pair<int, int> svgRasterSize(double weight, int width, int height);

/// TEXT cut to at most the loader's longest text (whole characters), as a script may set any.
std::string_view drawableText(std::string_view text);

/// The point size, at most PT, at which FONT draws TEXT (lines broken at newlines only) within
/// kMaxPicturePixels either way; 0 when even the smallest size does not fit.
int fittingPointSize(TTF_Font* font, const std::string& text, int pt);

} // namespace app
