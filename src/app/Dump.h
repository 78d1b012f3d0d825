#pragma once

// The JSON lines that `print` writes: the state of one object, of the name slots, the score,
// the settings store. Every number a script registered as an integer field is dumped by name.

#include "host/Engine.h"

#include <nlohmann/json.hpp>

namespace app {

using Json = nlohmann::ordered_json;

Json dumpObject(const host::Object& object);
/// The class-wide slots of script class CLASSNAME in ENGINE's run that can be dumped, by name, in
/// declared order (`print slots` is StaticVariable's, `print score` ScoreText's).
Json dumpClassWide(const host::Engine& engine, std::string_view className);
Json dumpStore(const host::SettingsStore& store);
/// A placement value rounded to 1e-4, integral values as integers, so prints read cleanly.
Json number(double v);

} // namespace app
