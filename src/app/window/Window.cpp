/*
 * Runs the window front end in one of two ways, as a visible game with sound or as a hidden,
 * silent run of a script, and turns the outcome into an exit status.
 */
#include "app/window/Window.h"

#include "app/window/WindowFrontEnd.h"

#include <fstream>
#include <iostream>

namespace app {

int runWindow(const Options& options) {
    WindowSetup setup;
    setup.options = options;
    setup.scripted = options.script.has_value();
    setup.visible = !setup.scripted;
    setup.sound = !setup.scripted;
    try {
        WindowFrontEnd frontEnd(setup);
        if (!setup.scripted) {
            return frontEnd.play();
        }
        const std::string& file = *options.script;
        // A dash reads the script from standard input.
        if (file == "-") {
            return frontEnd.runScript(std::cin, file, std::cout, std::cerr);
        }
        // The window is already set up here, so its failure is reported before an unreadable
        // script, and with status 1 instead of 2.
        std::ifstream in(file);
        if (!in.is_open()) {
            std::cerr << file << ": cannot read the script\n";
            return 2;
        }
        return frontEnd.runScript(in, file, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "playtown: " << e.what() << '\n';
        return 1;
    }
}

} // namespace app
