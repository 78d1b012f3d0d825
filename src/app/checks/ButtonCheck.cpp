#include "app/checks/ButtonCheck.h"

#include "host/Components.h"

#include <memory>

namespace app {

namespace {

using host::Object;

/// How long a press may take to sound: a list's sound comes from its opening animation's event.
constexpr double kListen = 0.5;

/// Sounds asked for so far by the sources of OBJECTS that are in the scene.
long soundsOf(const std::vector<std::weak_ptr<Object>>& objects) {
    long n = 0;
    for (const auto& weak : objects) {
        const auto o = weak.lock();
        if (!o || o->destroyed() || !o->activeInScene()) {
            continue;
        }
        if (const host::AudioSource* a = o->find<host::AudioSource>()) {
            n += a->plays + a->oneShots;
        }
    }
    return n;
}

/// Every object that has a sound source now, the kept ones (the sound manager) among them.
std::vector<std::weak_ptr<Object>> sources(host::Engine& engine) {
    std::vector<std::weak_ptr<Object>> out;
    engine.forEachObject([&](Object& o) {
        if (o.find<host::AudioSource>() != nullptr) {
            out.push_back(o.weak_from_this());
        }
    });
    return out;
}

/// The paths of the buttons of the scene that call something.
std::vector<std::string> buttons(host::Engine& engine) {
    std::vector<std::string> out;
    std::function<void(Object&)> visit = [&](Object& o) {
        const host::Button* b = o.find<host::Button>();
        if (b != nullptr && !b->onClick.empty() && o.find<host::Image>() != nullptr) {
            out.push_back(o.path());
        }
        for (const auto& child : o.children()) {
            visit(*child);
        }
    };
    for (const auto& root : engine.roots()) {
        visit(*root);
    }
    return out;
}

/// Shows BUTTON as a child would find it when it is its turn: itself and the panel or list it lies
/// in active, its picture and its button on.
void show(Object& button) {
    for (Object* o = &button; o != nullptr; o = o->parent()) {
        if (!o->activeSelf()) {
            o->setActive(true);
        }
    }
    button.find<host::Image>()->enabled = true;
    button.find<host::Button>()->enabled = true;
}

} // namespace

std::vector<std::string> silentButtons(host::Engine& engine, const std::string& name) {
    if (!engine.loadScene(name)) {
        const auto why = engine.takeLoadError();
        return {name + ": cannot be loaded" + (why ? ": " + *why : std::string())};
    }
    std::vector<std::string> faults;
    for (const std::string& path : buttons(engine)) {
        // Each button in the scene as it loads, so that no earlier press decides what this one does.
        if (!engine.loadScene(name)) {
            break;
        }
        Object* button = engine.find(path);
        if (button == nullptr) {
            continue;
        }
        show(*button);
        engine.runFrame();
        if (!button->activeInScene()) {
            continue; // its own scripts hide it on this platform: nobody finds it to press
        }
        const auto heard = sources(engine);
        const long before = soundsOf(heard);
        engine.input().press(*button);
        long after = soundsOf(heard);
        for (int i = 0; after == before && i < static_cast<int>(kListen * host::Engine::kFramesPerSecond);
             ++i) {
            engine.runFrame();
            after = soundsOf(heard);
        }
        if (after == before) {
            std::string line = name;
            line += ": " + path + ": makes no sound when pressed";
            faults.push_back(std::move(line));
        }
    }
    return faults;
}

} // namespace app
