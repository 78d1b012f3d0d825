// The log under a line written over and over: counted, not stored again, and bounded.

#include "host/Log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Lines = std::vector<std::string>;

TEST(LogTest, ARepeatedLineIsCountedOnceAndReadBackAsWrittenOrWithItsCount) {
    host::Log log;
    std::ostringstream echo;
    log.echoTo(&echo);
    for (int i = 0; i < 3; ++i) {
        log.write("End Request");
    }
    log.write("other");
    EXPECT_EQ(log.takeUnread(), (Lines{"End Request", "End Request", "End Request", "other"}));

    // A fault every frame: one entry, however long it goes on; read in two parts.
    for (int i = 0; i < 100'000; ++i) {
        log.write("Fault in A.Update: x is empty");
    }
    EXPECT_EQ(log.takeUnread(), (Lines{"Fault in A.Update: x is empty", "(repeated 99999 more times)"}));
    log.write("Fault in A.Update: x is empty");
    EXPECT_EQ(log.takeUnreadCounted(),
              (std::vector<std::pair<std::string, std::uint64_t>>{{"Fault in A.Update: x is empty", 1}}));
    EXPECT_TRUE(log.takeUnread().empty());
    log.write("done");
    EXPECT_EQ(echo.str(), "End Request\n(repeated 2 more times)\nother\nFault in A.Update: x is empty\n"
                          "(repeated 100000 more times)\ndone\n");
    EXPECT_EQ(log.lines().size(), 7U); // three as written, then one line each
}

TEST(LogTest, AlternatingLinesKeepTheLogBoundedAndTheDroppedOnesAreTold) {
    host::Log log;
    const std::size_t written = host::Log::kMaxEntries * 3;
    for (std::size_t i = 0; i < written; ++i) {
        log.write(i % 2 == 0 ? "Fault in A.Update: x" : "Fault in B.Update: y");
    }
    EXPECT_EQ(log.lines().size(), host::Log::kMaxEntries);
    const Lines unread = log.takeUnread();
    ASSERT_EQ(unread.size(), host::Log::kMaxEntries + 1);
    EXPECT_EQ(unread.front(),
              "(" + std::to_string(written - host::Log::kMaxEntries) + " earlier lines dropped)");
    EXPECT_EQ(unread.back(), "Fault in B.Update: y");
}

} // namespace
