/*
 * Looks up asset and font files on disk, reporting absence as an empty optional instead of an
 * error.
 */
#include "app/WindowAssets.h"

#include <array>
#include <system_error>

namespace app {

namespace {
bool isFile(const std::filesystem::path& p) {
    std::error_code ec;
    // The error_code overload does not throw on a failed lookup; the answer is then false, so the
    // file counts as absent.
    return std::filesystem::is_regular_file(p, ec);
}
} // namespace

std::optional<std::filesystem::path> findAsset(const std::filesystem::path& assetsDir,
                                               const std::string& path) {
    if (path.empty() || !isFile(assetsDir / path)) {
        return std::nullopt;
    }
    return assetsDir / path;
}

std::optional<std::filesystem::path> findFont(const std::filesystem::path& assetsDir) {
    const std::array<std::filesystem::path, 3> candidates{
        assetsDir / "fonts" / "DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    // Order is preference: the first existing file wins.
    for (const auto& candidate : candidates) {
        if (isFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace app
