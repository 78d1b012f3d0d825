#include "app/checks/SceneChecks.h"

#include "app/checks/AdCover.h"
#include "app/checks/ButtonCheck.h"
#include "app/checks/LocationCheck.h"
#include "app/checks/PlaceCheck.h"
#include "app/checks/TargetSize.h"
#include "host/Fault.h"
#include "host/internal/Engine.h"
#include "host/internal/Loader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace app {

namespace {

/// The bytes of an asset path a line of the scene check shows (the middle of a longer one left out).
constexpr std::size_t kShownPath = 400;

/// The scenes of DIR by name (every JSON file but game.json); nothing, with a line on ERR, when the
/// folder cannot be read.
std::optional<std::set<std::string>> sceneNames(const std::filesystem::path& dir, std::ostream& err) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() == ".json" && entry.path().stem() != "game") {
            names.insert(entry.path().stem().string());
        }
    }
    if (ec) {
        err << dir.string() << ": " << ec.message() << '\n';
        return std::nullopt;
    }
    return names;
}

/// Runs FAULTS on every scene of OPTIONS, each in an engine of its own; one line a fault on ERR,
/// "SCENE: ok" on OUT for a scene without any. Exit status 1 when there was a fault.
int everyScene(const Options& options, std::ostream& out, std::ostream& err,
               const std::function<std::vector<std::string>(host::Engine&, const std::string&)>& faults) {
    const auto names = sceneNames(options.scenesDir, err);
    if (!names) {
        return 2;
    }
    int bad = 0;
    for (const auto& name : *names) {
        // A store kept in memory, fresh each time: what one scene's check writes never reaches
        // the next, nor the player's own settings.
        host::Engine engine({options.scenesDir, options.assetsDir});
        const auto found = faults(engine, name);
        for (const auto& line : found) {
            err << line << '\n';
        }
        if (found.empty()) {
            out << name << ": ok\n";
        }
        bad += static_cast<int>(found.size());
    }
    return bad == 0 ? 0 : 1;
}

} // namespace

int checkPlaces(const Options& options, std::ostream& out, std::ostream& err) {
    return everyScene(options, out, err, placeFaults);
}

int checkButtons(const Options& options, std::ostream& out, std::ostream& err) {
    return everyScene(options, out, err, silentButtons);
}

int checkScenes(const Options& options, std::ostream& out, std::ostream& err) {
    host::Engine engine({options.scenesDir, options.assetsDir});
    int bad = 0;
    const auto found = sceneNames(options.scenesDir, err);
    if (!found) {
        return 2;
    }
    const std::set<std::string>& names = *found;
    try {
        const std::string first = engine.loader().firstScene();
        if (!names.contains(first)) {
            err << (options.scenesDir / "game.json").string() << ": first: no scene '" << first << "'\n";
            ++bad;
        }
    } catch (const host::LoadError& e) {
        err << e.what() << '\n';
        ++bad;
    }
    std::vector<host::SceneFile> scenes;
    for (const auto& name : names) {
        try {
            scenes.push_back(engine.loader().load(name));
        } catch (const host::LoadError& e) {
            err << e.what() << '\n';
            ++bad;
        }
    }
    std::vector<const host::SceneFile*> all;
    all.reserve(scenes.size());
    for (const auto& scene : scenes) {
        all.push_back(&scene);
    }
    const auto strip = stripOf(all);
    // The ways between locations, by the scene whose file is at fault (one not loaded says so first).
    std::map<std::string, std::vector<LocationFault>> ways;
    const auto report = [&](const LocationFault& fault) {
        err << (options.scenesDir / (fault.scene + ".json")).string() << ": " << fault.path << ": "
            << fault.what << '\n';
    };
    for (auto& fault : locationFaults(all, names)) {
        if (std::none_of(scenes.begin(), scenes.end(),
                         [&](const auto& s) { return s.name == fault.scene; })) {
            report(fault);
            ++bad;
        } else {
            ways[fault.scene].push_back(std::move(fault));
        }
    }
    for (const auto& scene : scenes) {
        for (const auto& missing : scene.missingAssets) {
            out << scene.name << ": missing asset " << host::messagePart(missing, kShownPath) << '\n';
        }
        const auto covers = advertCovers(scene, strip);
        for (const auto& cover : covers) {
            err << (options.scenesDir / (scene.name + ".json")).string() << ": " << cover.path
                << (cover.largeBanner ? ": lies under the large banner" : ": lies under the banner") << '\n';
        }
        const auto small = smallTargets(scene);
        for (const auto& target : small) {
            err << (options.scenesDir / (scene.name + ".json")).string() << ": " << target.path
                << ": smaller than " << kMinTarget << " px (" << std::lround(target.rect.w) << " x "
                << std::lround(target.rect.h) << ")\n";
        }
        const auto covered = coveredTargets(scene);
        for (const auto& target : covered) {
            err << (options.scenesDir / (scene.name + ".json")).string() << ": " << target.path
                << ": covered by " << target.button << '\n';
        }
        const auto& astray = ways[scene.name];
        std::for_each(astray.begin(), astray.end(), report);
        if (covers.empty() && small.empty() && covered.empty() && astray.empty()) {
            out << scene.name << ": ok\n";
        }
        bad += static_cast<int>(covers.size() + small.size() + covered.size() + astray.size());
    }
    return bad == 0 ? 0 : 1;
}

} // namespace app
