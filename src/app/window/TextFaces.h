#pragma once

// The faces texts are drawn with. DejaVu Sans has Latin, Greek and Cyrillic; Japanese and
// Chinese need a CJK face, so a text that holds a CJK character is drawn whole in one of Noto
// Sans CJK's, cut at build time to the characters the game's words use (tools/words/fonts.py):
// its simplified Chinese cut for a text in simplified Chinese, its Japanese one for any other
// (the name 日本語 in a German corner, say). Noto's CJK faces lack much of Latin Extended-A
// (Polish ę, Turkish ı), so a text of several lines takes a face for each line.

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

enum class TextFace { Latin, Japanese, Chinese };
inline constexpr std::array<TextFace, 3> kTextFaces{TextFace::Latin, TextFace::Japanese, TextFace::Chinese};

/// Whether TEXT (UTF-8) holds a character of the CJK blocks (kana, ideographs, their punctuation
/// and full-width forms: U+2E80 and above).
bool hasCjk(std::string_view text);
/// The face TEXT is drawn with while LANGUAGE (a `host::Language` code) is in use.
TextFace faceFor(std::string_view text, std::string_view language);
/// The face LANGUAGE's own words are drawn with.
TextFace languageFace(std::string_view language);
/// TEXT's lines, when they are drawn in different faces (each then on its own); else nothing.
std::vector<std::string_view> linesByFace(std::string_view text, std::string_view language);
/// The face's file name.
std::string_view faceFile(TextFace face);
/// The face's file: DejaVu as `findFont` finds it; a CJK cut in ASSETSDIR/fonts or in the fonts
/// folder beside ASSETSDIR (where the build and the install put it).
std::optional<std::filesystem::path> findFace(const std::filesystem::path& assetsDir, TextFace face);

} // namespace app
