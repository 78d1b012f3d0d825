#include "app/runner/Headless.h"

#include "app/checks/InstallCheck.h"
#include "app/runner/Monkey.h"
#include "app/runner/Runner.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Engine.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace app {

namespace {

/// The soak: random play from the first scene, one JSON line of what it found. On the game's own
/// scenes every fault is a defect of a scene or a script, so any fails the run.
int runMonkey(const Options& options, std::ostream& out, std::ostream& err) {
    host::Engine engine({options.scenesDir, options.assetsDir, options.dataDir});
    engine.ads().setFreeRunning(options.adsFreeRunning);
    const MonkeyReport report = Monkey(engine, options.seed).run(*options.monkeyEvents);
    out << report.json() << '\n' << std::flush;
    for (const auto& line : report.firstLines) {
        err << "playtown: first seen " << line << '\n';
    }
    std::error_code ec;
    const bool ownScenes = std::filesystem::equivalent(options.scenesDir, gameDataDir() / "scenes", ec);
    if (ownScenes && report.faultCount() > 0) {
        err << "playtown: random play found " << report.faultCount() << " faults in the game's scenes\n";
        return 1;
    }
    return 0;
}

} // namespace

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.monkeyEvents) {
        return runMonkey(options, out, err);
    }
    const std::string file = *options.script;
    std::ifstream in;
    if (file != "-") {
        in.open(file);
        if (!in) {
            err << file << ":0: cannot open the scenario file\n";
            return 2;
        }
    }
    host::EngineOptions engineOptions{options.scenesDir, options.assetsDir, options.dataDir};
    engineOptions.languages = options.languages;
    host::Engine engine(std::move(engineOptions));
    // A run needs no picture, but a game without them is a broken install: say so and fail. (Missing
    // scenes fail at the scenario's first scene, as a bad line.)
    if (const auto problem = assetsProblem(engine.loader())) {
        err << "playtown: " << problem->oneLine() << '\n';
        return 1;
    }
    engine.ads().setFreeRunning(options.adsFreeRunning);
    Runner runner(engine, out, err);
    return runner.run(file == "-" ? std::cin : in, file);
}

} // namespace app
