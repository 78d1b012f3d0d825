/*
 * Fills the script registry, parses the command line and runs one mode, whose result becomes the
 * exit status. The modes are tested in a fixed order and each returns at once, so when several are
 * set the first wins: help, class list, places, buttons, scenes, headless. The window opens when
 * none is set.
 */
#include "app/Options.h"
#include "app/Scripts.h"
#include "app/checks/SceneChecks.h"
#include "app/runner/Dump.h"
#include "app/runner/Headless.h"
#include "app/window/Window.h"
#include "host/Registry.h"
#include "host/Words.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    // Has to come before the class list below, which reads this same registry.
    app::registerGameScripts(host::Registry::instance());
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "playtown: " << error << '\n';
        return 2;
    }
    // The grown-ups' words are in the system's language, found as gettext finds it.
    options->languages = host::Words::fromEnvironment([](const char* name) { return std::getenv(name); });
    if (options->help) {
        std::cout << app::usageText() << '\n';
        return 0;
    }
    if (options->listClasses) {
        std::cout << app::classList(host::Registry::instance()).dump(1) << '\n';
        return 0;
    }
    if (options->checkPlaces) {
        return app::checkPlaces(*options, std::cout, std::cerr);
    }
    if (options->checkButtons) {
        return app::checkButtons(*options, std::cout, std::cerr);
    }
    if (options->checkScenes) {
        return app::checkScenes(*options, std::cout, std::cerr);
    }
    if (options->headless) {
        return app::runHeadless(*options, std::cout, std::cerr);
    }
    return app::runWindow(*options);
}
