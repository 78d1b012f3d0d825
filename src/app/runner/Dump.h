#pragma once

// The JSON lines that `print` writes: the state of one object, of the name slots, the score,
// the settings store. Every number a script registered as an integer field is dumped by name.

#include "host/Registry.h"
#include "host/internal/Engine.h"

#include <nlohmann/json.hpp>

namespace app {

using Json = nlohmann::ordered_json;

Json dumpObject(const host::Object& object);
/// The class-wide slots of the script class INFO in ENGINE's run that can be dumped, by name, in
/// declared order; empty for a class without any (or not registered).
Json dumpClassWide(const host::Engine& engine, const host::ClassInfo* info);
/// The same for script class T, named by its type, so a renamed class is a build error rather than
/// an empty print (`print slots` is StaticVariable's, `print score` ScoreText's).
template <class T> Json dumpClassWide(const host::Engine& engine) {
    return dumpClassWide(engine, host::ClassOf<T>::info);
}
Json dumpStore(const host::SettingsStore& store);
/// What `--list-classes` prints: every class of REGISTRY, by name, with `draggable` (it receives
/// drags), its `fields` (name: what a scene writes there) and its `methods` (names).
Json classList(const host::Registry& registry);
/// A placement value rounded to 1e-4, integral values as integers, so prints read cleanly.
Json number(double v);

} // namespace app
