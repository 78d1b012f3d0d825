#pragma once

// Where the window front end finds the files that scenes name: pictures and sounds by their
// asset path, and the font that texts are drawn with.

#include <SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// The file of asset PATH (as scenes write it, under ASSETSDIR), or nothing when it is not there.
std::optional<std::filesystem::path> findAsset(const std::filesystem::path& assetsDir,
                                               const std::string& path);

/// DejaVu Sans: the game's own copy under ASSETSDIR/fonts, else the system's.
std::optional<std::filesystem::path> findFont(const std::filesystem::path& assetsDir);

/// The largest picture drawn, either way, in pixels as decoded; a larger one is a placeholder.
inline constexpr int kMaxPicturePixels = 4096;
/// The most elements an SVG picture may have (the game's own have at most about 110), and the
/// largest picture file read at all.
inline constexpr std::size_t kMaxSvgElements = 20'000;
inline constexpr std::uintmax_t kMaxPictureBytes = 16U << 20U;

/// Why the picture FILE cannot be drawn, read from its header before anything is decoded (a PNG,
/// GIF, BMP or JPEG that declares more than kMaxPicturePixels either way, an SVG of too many
/// elements, a file too large); nothing when it may be decoded.
std::optional<std::string> pictureProblem(const std::filesystem::path& file);

/// TEXT cut to at most the loader's longest text (whole characters), as a script may set any.
std::string_view drawableText(std::string_view text);

/// The point size, at most PT, at which FONT draws TEXT (lines broken at newlines only) within
/// kMaxPicturePixels either way; 0 when even the smallest size does not fit.
int fittingPointSize(TTF_Font* font, const std::string& text, int pt);

} // namespace app
