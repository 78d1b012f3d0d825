#pragma once

// The kit's folders: where the fixtures and the game's own scenes and pictures lie, and a fresh
// folder of a test's own under the system's temporary folder.

#include <filesystem>
#include <string>

namespace testkit {

/// tests/fixtures/: the scenes, pictures and files the tests are written against.
std::filesystem::path fixtures();
/// The game's source folder, holding the shipped scenes/ and assets/.
std::filesystem::path game();

/// A fresh, empty folder under the system's temporary folder, removed with everything in it by
/// the destructor. NAME shows in the folder's name, to tell whose it is.
class TempDir {
public:
    explicit TempDir(const std::string& name);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir(TempDir&&) = delete;
    TempDir& operator=(TempDir&&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace testkit
