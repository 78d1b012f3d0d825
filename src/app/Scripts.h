#pragma once

// The game's script layers, registered with the class registry once when a program starts.

namespace host {
class Registry;
}

namespace app {

/// Registers every script class of the game: the frame, the characters, the props, the adverts.
void registerGameScripts(host::Registry& registry);

} // namespace app
