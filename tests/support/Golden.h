#pragma once

// How a scenario's printed lines are held against its NAME.expected file, and how that file is
// written again from a new run.
//
// A line of the expected file that is a JSON object names only the fields its case is about: the
// printed line must be a JSON object with each of those keys and an equal value. A value that is
// itself an object is compared the same way, key by key; lists and plain values are compared
// whole. Every other line (log lines, usage text) is compared exactly, and both files have the
// same number of lines. So a field the dumps gain later changes no expected file.

#include <string>
#include <vector>

namespace testkit::golden {

/// One line per difference, each saying its line number, what was expected and what was printed.
/// Empty when PRINTED meets EXPECTED.
std::vector<std::string> compare(const std::vector<std::string>& expected,
                                 const std::vector<std::string>& printed);

/// What a re-recorded expected file holds.
struct Recorded {
    std::vector<std::string> lines;
    /// The printed lines written whole (1-based, in the new file), because no line of the old
    /// file stood for them: a new print of the case, to be cut down to the fields it is about.
    std::vector<int> whole;
};

/// PRINTED, each line cut down to the keys of the expected line that stands for it. Lines of the
/// old file that still match anchor the two files to each other; between two anchors, lines pair
/// in order when both files have as many there, and are written whole otherwise.
Recorded record(const std::vector<std::string>& expected, const std::vector<std::string>& printed);

/// The lines of TEXT, without their line ends (a last line end adds no empty line).
std::vector<std::string> lines(const std::string& text);

} // namespace testkit::golden
