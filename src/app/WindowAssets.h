#pragma once

// Where the window front end finds the files that scenes name: pictures and sounds by their
// asset path, and the font that texts are drawn with.

#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// The file of asset PATH (as scenes write it, under ASSETSDIR), or nothing when it is not there.
std::optional<std::filesystem::path> findAsset(const std::filesystem::path& assetsDir,
                                               const std::string& path);

/// DejaVu Sans: the game's own copy under ASSETSDIR/fonts, else the system's.
std::optional<std::filesystem::path> findFont(const std::filesystem::path& assetsDir);

} // namespace app
