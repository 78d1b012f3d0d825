/*
 * Runs the game without a window: one entry point plays a scenario through a Runner, the other
 * loads the scene files and reports on them. Both build their own Engine and return a status,
 * which is 2 when the scenario file or the scenes folder cannot be opened.
 */
#include "app/Headless.h"

#include "app/Runner.h"
#include "host/Engine.h"
#include "host/Fault.h"

#include <fstream>
#include <iostream>
#include <set>

namespace app {

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    // The caller must have set script, since it is dereferenced untested; parseOptions also lets
    // --headless through without it for the check and monkey modes.
    const std::string file = *options.script;
    std::ifstream in;
    if (file != "-") {
        in.open(file);
        if (!in) {
            err << file << ":0: cannot open the scenario file\n";
            return 2;
        }
    }
    host::Engine engine({options.scenesDir, options.assetsDir, options.dataDir, nullptr, nullptr});
    Runner runner(engine, out, err);
    return runner.run(file == "-" ? std::cin : in, file);
}

int checkScenes(const Options& options, std::ostream& out, std::ostream& err) {
    host::Engine engine({options.scenesDir, options.assetsDir, {}, nullptr, nullptr});
    int bad = 0;
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(options.scenesDir, ec)) {
        // game.json names the first scene and is not treated as a scene itself. The set makes the
        // report sorted, whatever order the directory is read in.
        if (entry.path().extension() == ".json" && entry.path().stem() != "game") {
            names.insert(entry.path().stem().string());
        }
    }
    if (ec) {
        err << options.scenesDir.string() << ": " << ec.message() << '\n';
        return 2;
    }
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
    for (const auto& name : names) {
        try {
            const auto scene = engine.loader().load(name);
            // Missing assets are listed without raising bad, so a scene that lacks some still ends
            // in ok and the result can be 0.
            for (const auto& missing : scene.missingAssets) {
                out << name << ": missing asset " << missing << '\n';
            }
            out << name << ": ok\n";
        } catch (const host::LoadError& e) {
            err << e.what() << '\n';
            ++bad;
        }
    }
    return bad == 0 ? 0 : 1;
}

} // namespace app
