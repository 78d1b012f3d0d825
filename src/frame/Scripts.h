#pragma once

// Every script class of this layer, registered with the class registry by the program at start.

namespace host {
class Registry;
}

namespace frame {

void registerScripts(host::Registry& registry);

} // namespace frame
