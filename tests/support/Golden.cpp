/*
 * Holds a run's printed lines against expected ones, and rebuilds the expected lines from a new
 * run. Both jobs share one rule: an expected line that parses as a JSON object is matched through
 * the keys it names, any other line as an exact string. Comparing pairs lines by index alone, so
 * one inserted line shifts the pairs after it. Recording first aligns the two lists on their
 * longest common run of meeting lines, then cuts paired lines down to the expected keys.
 */
#include "support/Golden.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

namespace testkit::golden {

namespace {

// Keys keep the order they were printed in, so a recorded line reads as the runner prints it.
using Json = nlohmann::ordered_json;

// The brace must be the very first character: a line with a space before it is treated as plain
// text. Parse exceptions are turned off, so a log line such as {oops gives a discarded value and
// falls back to exact comparison instead of throwing.
std::optional<Json> objectOf(const std::string& line) {
    if (line.empty() || line.front() != '{') {
        return std::nullopt;
    }
    Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        return std::nullopt;
    }
    return j;
}

std::string text(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// An empty object expects an empty one ("scripts": {} says the object has none).
bool comparedByKey(const Json& expected) {
    return expected.is_object() && !expected.empty();
}

// The expected side chooses the keys, so {"a":{"b":1}} is met by {"a":{"b":1,"c":2},"d":3} but not
// the other way round. Objects inside a list are not walked by key; there an extra field makes the
// lists unequal.
bool meets(const Json& printed, const Json& expected) {
    if (!comparedByKey(expected)) {
        return printed == expected;
    }
    if (!printed.is_object()) {
        return false;
    }
    return std::all_of(expected.items().begin(), expected.items().end(), [&](const auto& item) {
        const auto it = printed.find(item.key());
        return it != printed.end() && meets(*it, item.value());
    });
}

/// PRINTED with only the keys EXPECTED has (those it lacks are left out).
Json cutDown(const Json& printed, const Json& expected) {
    // A printed value of another type is kept as it is, so a field that turned from an object into
    // null is recorded as null.
    if (!comparedByKey(expected) || !printed.is_object()) {
        return printed;
    }
    Json cut = Json::object();
    // Walking the expected keys gives the cut object their order, not the printed one.
    for (const auto& item : expected.items()) {
        const auto it = printed.find(item.key());
        if (it != printed.end()) {
            cut[item.key()] = cutDown(*it, item.value());
        }
    }
    return cut;
}

bool lineMeets(const std::string& printed, const std::string& expected) {
    const std::optional<Json> want = objectOf(expected);
    if (!want) {
        return printed == expected;
    }
    const std::optional<Json> got = objectOf(printed);
    return got && meets(*got, *want);
}

std::string cutLine(const std::string& printed, const std::string& expected) {
    const std::optional<Json> want = objectOf(expected);
    const std::optional<Json> got = objectOf(printed);
    return want && got ? text(cutDown(*got, *want)) : printed;
}

/// The pairs (expected index, printed index) of the longest run of lines, in order, that still
/// meet.
std::vector<std::pair<std::size_t, std::size_t>> anchors(const std::vector<std::string>& expected,
                                                         const std::vector<std::string>& printed) {
    const std::size_t n = expected.size();
    const std::size_t m = printed.size();
    // longest[i][j] is the length of the best run using expected lines from i on and printed lines
    // from j on. The extra row and column stay 0, so the i + 1 and j + 1 reads need no bounds
    // check; filling from the back has those cells ready.
    std::vector<std::vector<std::size_t>> longest(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            longest[i][j] = lineMeets(printed[j], expected[i])
                                ? longest[i + 1][j + 1] + 1
                                : std::max(longest[i + 1][j], longest[i][j + 1]);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    // Walks forward through the table to read one best run out. On a tie the expected line is
    // skipped first: for expected A, B and printed B, A the result is the single pair (1, 0).
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (lineMeets(printed[j], expected[i]) && longest[i][j] == longest[i + 1][j + 1] + 1) {
            pairs.emplace_back(i++, j++);
        } else if (longest[i + 1][j] >= longest[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

} // namespace

std::vector<std::string> compare(const std::vector<std::string>& expected,
                                 const std::vector<std::string>& printed) {
    std::vector<std::string> differences;
    for (std::size_t i = 0; i < std::max(expected.size(), printed.size()); ++i) {
        const std::string at = "line " + std::to_string(i + 1) + ": ";
        if (i >= expected.size()) {
            differences.push_back(at + "printed " + printed[i] + "\n  past the end of the expected lines");
        } else if (i >= printed.size()) {
            differences.push_back(at + "expected " + expected[i] + "\n  but the run printed no more");
        } else if (!lineMeets(printed[i], expected[i])) {
            std::string d =
                at + "expected " + expected[i] + "\n  printed  " + cutLine(printed[i], expected[i]);
            // The cut line shows only the named keys, so the full print is added to show what else
            // the object held, such as a key under another name.
            if (objectOf(expected[i])) {
                d += "\n  (whole line: " + printed[i] + ")";
            }
            differences.push_back(std::move(d));
        }
    }
    return differences;
}

Recorded record(const std::vector<std::string>& expected, const std::vector<std::string>& printed) {
    Recorded out;
    auto pairs = anchors(expected, printed);
    pairs.emplace_back(expected.size(), printed.size()); // the end anchors the last stretch
    std::size_t i = 0;
    std::size_t j = 0;
    for (const auto& [ai, aj] : pairs) {
        // Anchors strictly increase, so neither subtraction can wrap. With one expected line and
        // one printed line before the anchor they pair up; with none expected and one printed,
        // that line has no counterpart and is written whole. Expected lines with nothing printed
        // in their stretch are dropped.
        const bool inOrder = ai - i == aj - j;
        for (; j < aj; ++j, ++i) {
            if (inOrder) {
                out.lines.push_back(cutLine(printed[j], expected[i]));
            } else {
                out.lines.push_back(printed[j]);
                out.whole.push_back(static_cast<int>(j + 1));
            }
        }
        // Only the end pair has aj equal to the printed size; it stands for no line, and reading
        // it would run past both lists.
        if (aj < printed.size()) {
            out.lines.push_back(cutLine(printed[aj], expected[ai]));
        }
        i = ai + 1;
        j = aj + 1;
    }
    return out;
}

// Blank lines in the middle are kept: "a\n\nb" gives "a", "" and "b". Empty text gives no lines at
// all.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

} // namespace testkit::golden
