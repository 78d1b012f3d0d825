/*
 * Checks the command line parser from both ends: the help text against the options it accepts, and
 * faulty command lines against the exact message each one gives. Both tests go through one helper
 * that builds an argument vector the way a program receives it, and they read the error string it
 * fills.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

/// Parses ARGS as the program's command line.
std::optional<app::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "playtown");
    // Filled only after the program name is inserted, because the insertion moves the strings and
    // would leave earlier pointers dangling.
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    return app::parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, HelpListsEveryOptionWithWhatItDoes) {
    std::string error;
    const auto o = parse({"--help"}, error);
    ASSERT_TRUE(o && o->help) << error;
    std::istringstream lines(app::usageText());
    std::string line;
    std::getline(lines, line); // the usage line
    int options = 0;
    while (std::getline(lines, line)) {
        ++options;
        // The name runs from column 2 to the next space: a line starting "  --script FILE" has
        // that space at 10, so 8 characters are taken, "--script".
        const auto name = line.substr(2, line.find(' ', 2) - 2);
        EXPECT_TRUE(line.starts_with("  --")) << line;
        // The option the line names is one the parser knows...
        std::string unknown;
        // The result is ignored: an option that needs a value fails when given alone, and only the
        // unknown option message counts here.
        parse({name}, unknown);
        EXPECT_EQ(unknown.find("unknown option"), std::string::npos) << unknown;
        // ...and the line says what it does.
        EXPECT_NE(line.find_first_not_of(' ', line.find("  ", 2)), std::string::npos) << line;
    }
    EXPECT_GT(options, 0);
}

TEST(Options, BadCommandLinesSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"--script"}, "--script needs a scenario file (or - for standard input)"},
        {{"--monkey", "0", "--headless"}, "--monkey needs a whole number above 0, not '0'"},
        {{"--headless"}, "--headless needs --script FILE (or --monkey EVENTS)"},
        {{"--screenshot", "x.png"}, "--screenshot and --screenshot-every need --script FILE"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        EXPECT_EQ(error, c.message);
    }
}

} // namespace
