// playtown_golden: holds a scenario's printed lines against its expected file, or writes that file
// again from them (support/Golden.h says how lines are compared).
//   playtown_golden check EXPECTED PRINTED    exit 0 when they meet, else 1 with the differences
//   playtown_golden record EXPECTED PRINTED   rewrites EXPECTED, each line cut down to its old fields

#include "support/Golden.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 3 || (args[0] != "check" && args[0] != "record")) {
        std::cerr << "usage: playtown_golden check|record EXPECTED PRINTED\n";
        return 2;
    }
    const auto expected = testkit::golden::lines(read(args[1]));
    const auto printed = testkit::golden::lines(read(args[2]));
    if (args[0] == "check") {
        const auto differences = testkit::golden::compare(expected, printed);
        for (const auto& d : differences) {
            std::cout << d << '\n';
        }
        return differences.empty() ? 0 : 1;
    }
    const auto recorded = testkit::golden::record(expected, printed);
    std::ostringstream text;
    for (const auto& line : recorded.lines) {
        text << line << '\n';
    }
    std::ofstream(args[1], std::ios::binary) << text.str();
    for (const int line : recorded.whole) {
        std::cout << args[1] << ':' << line
                  << ": a new line, written whole: keep only the fields its case is about\n";
    }
    return 0;
}
