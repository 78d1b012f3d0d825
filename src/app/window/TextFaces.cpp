/*
 * Chooses the font face for a text and finds that face's file. faceFor and linesByFace both rest
 * on hasCjk's scan of the bytes; the language only decides between the two CJK cuts. linesByFace
 * applies faceFor line by line, and findFace turns the chosen face into a path on disk.
 */
#include "app/window/TextFaces.h"

#include "app/window/WindowAssets.h"

#include <system_error>

namespace app {

bool hasCjk(std::string_view text) {
    // A UTF-8 lead byte of E2 BA or above starts a character of U+2E80 or above.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every byte is tested, not just lead bytes: continuation bytes run from 80 to BF, so none
        // can pass for E3. An ellipsis (E2 80 A6) is not CJK, 日 (E6 97 A5) is, and so is any
        // four-byte character, as its lead byte is F0 or more.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0xE3 ||
            (c == 0xE2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xBA)) {
            return true;
        }
    }
    return false;
}

TextFace faceFor(std::string_view text, std::string_view language) {
    if (!hasCjk(text)) {
        return TextFace::Latin;
    }
    return language == "zh_CN" ? TextFace::Chinese : TextFace::Japanese;
}

// Goes by the language code alone, where faceFor looks at the text first.
TextFace languageFace(std::string_view language) {
    if (language == "zh_CN") {
        return TextFace::Chinese;
    }
    return language == "ja" ? TextFace::Japanese : TextFace::Latin;
}

std::vector<std::string_view> linesByFace(std::string_view text, std::string_view language) {
    if (text.find('\n') == std::string_view::npos || !hasCjk(text)) {
        return {}; // one line, or no CJK character: one face (nothing allocated, as every frame asks)
    }
    std::vector<std::string_view> lines;
    bool mixed = false;
    // The <= keeps the empty line after a final newline: "a\n" gives "a" and "". An empty line
    // counts as Latin. The views point into the caller's text, which must outlive them.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        mixed = mixed || faceFor(lines.back(), language) != faceFor(lines.front(), language);
        from = end + 1;
    }
    return mixed ? lines : std::vector<std::string_view>{};
}

std::string_view faceFile(TextFace face) {
    switch (face) {
    case TextFace::Japanese:
        return "PlaytownCJK-JP.ttf";
    case TextFace::Chinese:
        return "PlaytownCJK-SC.ttf";
    case TextFace::Latin:
        break;
    }
    return "DejaVuSans.ttf";
}

std::optional<std::filesystem::path> findFace(const std::filesystem::path& assetsDir, TextFace face) {
    if (face == TextFace::Latin) {
        return findFont(assetsDir);
    }
    const std::string_view file = faceFile(face);
    for (const auto& candidate : {assetsDir / "fonts" / file, assetsDir.parent_path() / "fonts" / file}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace app
