#include "support/Files.h"

#include <system_error>
#include <unistd.h>

namespace testkit {

std::filesystem::path fixtures() {
    return std::filesystem::path(PLAYTOWN_TEST_DIR) / "fixtures";
}

std::filesystem::path game() {
    return std::filesystem::path(PLAYTOWN_TEST_DIR).parent_path();
}

TempDir::TempDir(const std::string& name) {
    // The process id keeps test programs run side by side apart; the count, the folders of one.
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("playtown-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace testkit
