/*
 * Works out how long a WAV file plays by stepping through its RIFF chunks until the data chunk,
 * whose size is divided by the byte rate found earlier in the fmt chunk.
 */
#include "host/internal/Audio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>

namespace host {

std::optional<double> wavSeconds(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt; // a FIFO would wait for a writer: only a regular file is read
    }
    std::ifstream in(file, std::ios::binary);
    char riff[12];
    if (!in.read(riff, 12) || std::string_view(riff, 4) != "RIFF" ||
        std::string_view(riff + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    while (in) {
        char id[4];
        std::uint32_t size = 0;
        if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) {
            break;
        }
        if (std::string_view(id, 4) == "fmt ") {
            char fmt[16] = {};
            in.read(fmt, std::min<std::uint32_t>(size, 16));
            std::memcpy(&byteRate, fmt + 8, 4);
            in.seekg(static_cast<std::streamoff>(size) - std::min<std::uint32_t>(size, 16), std::ios::cur);
        } else if (std::string_view(id, 4) == "data") {
            // 352800 bytes of data at 176400 bytes a second make 2.0 seconds. A rate still at zero
            // gives nothing, which also covers a data chunk met before any fmt chunk.
            return byteRate ? std::optional<double>(static_cast<double>(size) / byteRate) : std::nullopt;
        } else {
            // RIFF pads chunks to an even length: one of 5 bytes is skipped as 6.
            in.seekg(size + (size & 1U), std::ios::cur);
        }
    }
    return std::nullopt;
}

} // namespace host
