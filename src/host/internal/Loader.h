#pragma once

// Scene files: one JSON file per scene, with templates, wired script fields and components.
// The loader builds the whole tree or nothing: a bad file throws LoadError with one message
// `FILE: PATH: what is wrong`.

#include "host/internal/Private.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Object;

struct SceneFile {
    std::string name;
    std::vector<std::shared_ptr<Object>> roots; ///< built and wired, not yet live
    std::vector<std::string> missingAssets;     ///< pictures and clips named but not on disk
};

/// S as a part of a one-line message: control characters written as `\xNN`, at most MAX bytes
/// (the middle left out), so a message stays short whatever a file holds.
std::string messagePart(const std::string& s, std::size_t max);

class Loader {
public:
    Loader(std::filesystem::path scenesDir, std::filesystem::path assetsDir);
    /// Builds scene NAME from `scenesDir/NAME.json`; throws LoadError.
    [[nodiscard]] SceneFile load(const std::string& name) const;
    /// Builds a scene from JSON text; FILE names it in messages.
    [[nodiscard]] SceneFile loadText(const std::string& text, const std::string& file) const;
    /// The first scene of the game, from `scenesDir/game.json`.
    [[nodiscard]] std::string firstScene() const;
    [[nodiscard]] const std::filesystem::path& scenesDir() const { return scenesDir_; }
    [[nodiscard]] const std::filesystem::path& assetsDir() const { return assetsDir_; }

private:
    std::filesystem::path scenesDir_;
    std::filesystem::path assetsDir_;
};

} // namespace host
