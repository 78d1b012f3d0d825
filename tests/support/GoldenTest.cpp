// How scenario output is held against its expected lines, and how those lines are recorded again.

#include "support/Golden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testkit::golden::compare;
using testkit::golden::record;

// Adjacent literals join into one printed line. It holds a plain value, a list and two levels of
// nested objects, so the rows below can reach each comparison rule from the same print.
const std::string kBoy = R"({"name":"Boy1","parent":"chair1","world":[1,2,0],"box":{"enabled":false},)"
                         R"("scripts":{"Character":{"enabled":true,"count":0},"Sleeper":{"enabled":true}}})";

TEST(Golden, AnExpectedLineChecksOnlyTheFieldsItNames) {
    struct Row {
        const char* what;
        std::string expected;
        std::string printed;
        bool meets;
    };
    // The {"scripts":{}} row fails because an empty object is compared whole; walked by key it
    // would have nothing to check and would pass. The 1.0 row passes because the JSON library
    // compares numbers by value, not by spelling.
    const std::vector<Row> rows = {
        {"the fields named, equal", R"({"parent":"chair1","world":[1,2,0]})", kBoy, true},
        {"a nested field", R"({"scripts":{"Character":{"enabled":true}}})", kBoy, true},
        {"a nested field that differs", R"({"scripts":{"Character":{"count":1}}})", kBoy, false},
        {"a value that differs", R"({"parent":"chair2"})", kBoy, false},
        {"a list is compared whole", R"({"world":[1,2]})", kBoy, false},
        {"a field the line lacks", R"({"audio":{"playing":true}})", kBoy, false},
        {"an empty object expects an empty one", R"({"scripts":{}})", kBoy, false},
        {"an empty object met", R"({"scripts":{}})", R"({"name":"grid","scripts":{}})", true},
        {"a number written otherwise", R"({"world":[1.0,2,0]})", kBoy, true},
        {"a printed line that is no object", R"({"parent":"chair1"})", "Boy1", false},
        {"a log line is exact", "Video watched", "Video watched", true},
        {"a log line that differs", "Video watched", "Video watched ", false},
    };
    for (const Row& row : rows) {
        // All rows share one EXPECT_EQ, so the trace is what tells which row failed.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(compare({row.expected}, {row.printed}).empty(), row.meets);
    }
}

TEST(Golden, ADifferenceSaysItsLineAndWhatWasPrinted) {
    const auto differences = compare({"log line", R"({"parent":"chair2"})"}, {"log line", kBoy});
    ASSERT_EQ(differences.size(), 1U);
    EXPECT_NE(differences[0].find("line 2: expected {\"parent\":\"chair2\"}"), std::string::npos)
        << differences[0];
    // Matches the print after it was cut to the one expected key; in the whole line, parent
    // follows name and so has no brace before it.
    EXPECT_NE(differences[0].find("printed  {\"parent\":\"chair1\"}"), std::string::npos) << differences[0];

    EXPECT_EQ(compare({"a", "b"}, {"a"}).size(), 1U) << "a line missing";
    EXPECT_EQ(compare({"a"}, {"a", "b"}).size(), 1U) << "a line too many";
}

TEST(Golden, RecordingKeepsEachLinesFieldsAndWritesANewLineWhole) {
    const std::string boyOnChair2 =
        R"({"name":"Boy1","parent":"chair2","world":[3,2,0],"box":{"enabled":false}})";
    const std::string grid = R"({"name":"grid","activeInScene":true,"children":18})";
    const std::vector<std::string> old = {R"({"name":"Boy1","parent":"chair1"})", "Boy1 sat down",
                                          R"({"name":"grid","activeInScene":true})"};

    // The same prints, one value changed: each line keeps its fields, with the new value.
    auto same = record(old, {boyOnChair2, "Boy1 sat down", grid});
    // The first line no longer meets its old one, since chair2 replaced chair1, so the anchors are
    // (1,1) and (2,2). One line stands before the first anchor on each side, so they pair in order
    // and the new value is cut to the old keys.
    EXPECT_EQ(same.lines, (std::vector<std::string>{R"({"name":"Boy1","parent":"chair2"})", "Boy1 sat down",
                                                    R"({"name":"grid","activeInScene":true})"}));
    EXPECT_TRUE(same.whole.empty());

    // A print added in the middle: the lines around it still match and keep their fields; the
    // new one is written whole, and said.
    auto added = record(old, {kBoy, "Boy1 sat down", boyOnChair2, grid});
    EXPECT_EQ(added.lines,
              (std::vector<std::string>{R"({"name":"Boy1","parent":"chair1"})", "Boy1 sat down", boyOnChair2,
                                        R"({"name":"grid","activeInScene":true})"}));
    EXPECT_EQ(added.whole, std::vector<int>{3});

    // A field the object no longer has is left out rather than invented.
    auto gone = record({R"({"name":"grid","button":{"enabled":true}})"}, {grid});
    // The missing button keeps the lines from meeting, so there is no real anchor. The end pair
    // leaves one line on each side, which still pairs them for the cut.
    EXPECT_EQ(gone.lines, std::vector<std::string>{R"({"name":"grid"})"});
}

} // namespace
