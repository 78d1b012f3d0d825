/*
 * Finds asset and font files, and bounds the cost of pictures and texts before they are decoded or
 * drawn. checkPicture refuses files by size, declared dimensions or SVG element count, reading
 * raster headers through declaredSize. The weight it returns for an SVG goes to svgRasterSize,
 * which lowers the resolution of costly drawings. drawableText limits a text's length and
 * fittingPointSize its drawn size.
 */
#include "app/window/WindowAssets.h"

#include "host/internal/FieldKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

namespace app {

namespace {
bool isFile(const std::filesystem::path& p) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ec;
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
    // The order is the preference: the copy under the assets folder wins over the system's.
    const std::array<std::filesystem::path, 3> candidates{
        assetsDir / "fonts" / "DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    for (const auto& candidate : candidates) {
        if (isFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

namespace {

std::uint32_t bigEndian(const unsigned char* p, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) {
        v = (v << 8U) | p[i];
    }
    return v;
}
std::uint32_t littleEndian(const unsigned char* p, int n) {
    std::uint32_t v = 0;
    for (int i = n; i-- > 0;) {
        v = (v << 8U) | p[i];
    }
    return v;
}

/// The width and height a raster picture's header declares, or nothing when it is not a PNG, GIF,
/// BMP or JPEG header (SDL_image then says what it makes of it).
std::optional<std::pair<std::int64_t, std::int64_t>> declaredSize(std::istream& in) {
    // 32 bytes cover the fixed offsets read below. A shorter file is not an error here: each
    // format first checks that enough bytes came.
    std::array<unsigned char, 32> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    const unsigned char* h = head.data();
    if (got >= 24 && bigEndian(h, 4) == 0x89504E47U && bigEndian(h + 12, 4) == 0x49484452U) { // PNG IHDR
        return std::pair<std::int64_t, std::int64_t>{bigEndian(h + 16, 4), bigEndian(h + 20, 4)};
    }
    if (got >= 10 && (std::string_view(reinterpret_cast<const char*>(h), 6) == "GIF87a" ||
                      std::string_view(reinterpret_cast<const char*>(h), 6) == "GIF89a")) {
        return std::pair<std::int64_t, std::int64_t>{littleEndian(h + 6, 2), littleEndian(h + 8, 2)};
    }
    if (got >= 26 && h[0] == 'B' && h[1] == 'M') {
        // BMP sizes are signed, and a negative height means the rows are stored top to bottom.
        // Widening to 64 bits before abs keeps the lowest 32-bit value from overflowing.
        const auto w = static_cast<std::int32_t>(littleEndian(h + 18, 4));
        const auto ht = static_cast<std::int32_t>(littleEndian(h + 22, 4));
        return std::pair<std::int64_t, std::int64_t>{std::abs(static_cast<std::int64_t>(w)),
                                                     std::abs(static_cast<std::int64_t>(ht))};
    }
    if (got >= 2 && h[0] == 0xFF && h[1] == 0xD8) {
        // JPEG: segments up to the first start of frame, which holds the size.
        in.clear();
        // Starts again just after the two-byte start marker. The stream had to be cleared first,
        // since a file under 32 bytes has already run into its end.
        in.seekg(2);
        // The cap ends the walk through a file made of endless tiny segments.
        for (int segments = 0; segments < 1000; ++segments) {
            std::array<unsigned char, 9> m{};
            if (!in.read(reinterpret_cast<char*>(m.data()), 4) || m[0] != 0xFF) {
                return std::nullopt;
            }
            const unsigned marker = m[1];
            const std::uint32_t length = bigEndian(m.data() + 2, 2);
            // C0 to CF are start-of-frame markers, except C4 (Huffman tables), C8 (reserved) and
            // CC (arithmetic coding conditioning), which hold no picture size.
            const bool frame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            if (frame) {
                if (!in.read(reinterpret_cast<char*>(m.data()), 5)) {
                    return std::nullopt;
                }
                // After the length come one byte of precision, then the height, then the width, so
                // the two are read in reverse order.
                return std::pair<std::int64_t, std::int64_t>{bigEndian(m.data() + 3, 2),
                                                             bigEndian(m.data() + 1, 2)};
            }
            // The length counts its own two bytes, so less than 2 is malformed, and the
            // subtraction below would wrap around. A length of 16 skips 14 bytes.
            if (length < 2) {
                return std::nullopt;
            }
            in.seekg(length - 2, std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace

PictureCheck checkPicture(const std::filesystem::path& file) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    if (ec) {
        return {"cannot read it (" + ec.message() + ")"};
    }
    std::string ext = file.extension().string();
    // Lower case, so that ".SVG" gets the SVG limits too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool svg = ext == ".svg";
    if (bytes > kMaxPictureBytes || (svg && bytes > kMaxSvgBytes)) {
        const auto words = [](std::uintmax_t b) {
            // Rounds up, so a file just over the limit never reads as the limit itself: 65537
            // bytes show as 65 KB against 64 KB.
            return b < (1U << 20U) ? std::to_string((b + 1023) >> 10U) + " KB"
                                   : std::to_string((b + (1U << 20U) - 1) >> 20U) + " MB";
        };
        return {"a file of " + words(bytes) + " (at most " + words(svg ? kMaxSvgBytes : kMaxPictureBytes) +
                ")"};
    }
    std::ifstream in(file, std::ios::binary);
    if (svg) {
        // Each element begins with "<"; counting them bounds the drawing's work before it starts.
        std::size_t elements = 0;
        std::vector<char> buffer(65536);
        // The last, short block makes read fail, yet its bytes still count; gcount is 0 only once
        // nothing is left.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
            elements +=
                static_cast<std::size_t>(std::count(buffer.begin(), buffer.begin() + in.gcount(), '<'));
        }
        if (elements > kMaxSvgElements) {
            return {"an SVG of " + std::to_string(elements) + " elements (at most " +
                    std::to_string(kMaxSvgElements) + ")"};
        }
        // The larger measure wins: 110 elements in 32 KB weigh 512, from 32768 / 64. The floor of
        // 1 keeps the weight above the 0 that marks other pictures.
        return {std::nullopt,
                std::max({1.0, static_cast<double>(elements), static_cast<double>(bytes) / 64})};
    }
    // A header that gives no size is no problem here; the decoder judges such a file.
    if (const auto size = declaredSize(in)) {
        if (size->first > kMaxPicturePixels || size->second > kMaxPicturePixels) {
            return {"declares " + std::to_string(size->first) + " x " + std::to_string(size->second) +
                    " pixels (at most " + std::to_string(kMaxPicturePixels) + " x " +
                    std::to_string(kMaxPicturePixels) + ")"};
        }
    }
    return {};
}

std::pair<int, int> svgRasterSize(double weight, int width, int height) {
    const double work = weight * width * height;
    if (!(work > kMaxSvgWork)) {
        return {width, height};
    }
    // Work grows with both sides, so each shrinks by the square root. Weight 512 at 1600 x 900 is
    // about 7.4e8, which gives a factor of 0.58 and a picture of 931 x 524.
    const double shrink = std::sqrt(kMaxSvgWork / work);
    return {std::max(1, static_cast<int>(width * shrink)), std::max(1, static_cast<int>(height * shrink))};
}

std::string_view drawableText(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. The cut falls on
        // the lead byte of the first character over the limit, so no character is split.
        if ((static_cast<unsigned char>(text[i]) & 0xC0U) != 0x80U && ++characters > host::kMaxTextLength) {
            return text.substr(0, i);
        }
    }
    return text;
}

int fittingPointSize(TTF_Font* font, const std::string& text, int pt) {
    constexpr int kSmallest = 4;
    for (int tries = 0; tries < 8 && pt >= kSmallest; ++tries) {
        // Changes the caller's font: on success it is left set to the size returned.
        TTF_SetFontSize(font, pt);
        int widest = 0;
        int lines = 0;
        for (std::size_t from = 0; from <= text.size(); ++lines) {
            const std::size_t end = std::min(text.find('\n', from), text.size());
            int w = 0;
            int h = 0;
            const std::string line = text.substr(from, end - from);
            if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0) {
                widest = std::max(widest, w);
            }
            from = end + 1;
        }
        const auto tall = static_cast<std::int64_t>(lines) * TTF_FontLineSkip(font);
        if (widest <= kMaxPicturePixels && tall <= kMaxPicturePixels) {
            return pt;
        }
        // An empty text still counts as one line. For 300 lines with a skip of 47 pixels, tall is
        // 14100, so 40 points shrink to 11.
        const double shrink = std::min(static_cast<double>(kMaxPicturePixels) / std::max(widest, 1),
                                       static_cast<double>(kMaxPicturePixels) / static_cast<double>(tall));
        // Drops at least one point each time, as rounding could otherwise repeat a size that
        // failed. The new size is measured again, since text does not scale exactly with points.
        pt = std::min(pt - 1, static_cast<int>(pt * std::min(shrink, 1.0)));
    }
    return 0;
}

} // namespace app
