#include "app/checks/LocationCheck.h"

#include "ads/RewardedVideoAdCaller.h"
#include "frame/NextScene.h"
#include "host/Object.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace app {

namespace {

bool isLocation(std::string_view name) {
    const auto rows = frame::NextScene::locations();
    return std::any_of(rows.begin(), rows.end(), [&](const frame::Location& l) { return l.scene == name; });
}

/// O's button calls the scene flow, which acts on the button's name.
bool callsSceneFlow(const host::Object& o) {
    const auto* button = o.find<host::Button>();
    if (button == nullptr) {
        return false;
    }
    return std::any_of(button->onClick.begin(), button->onClick.end(), [](const host::Binding& b) {
        return b.script == host::className<frame::NextScene>();
    });
}

/// The name of the video lock on location button O, if it has one.
std::optional<std::string> lockOf(const host::Object& o) {
    for (const auto& child : o.children()) {
        if (child->findScript(std::string(host::className<ads::RewardedVideoAdCaller>())) != nullptr) {
            return child->name();
        }
    }
    return std::nullopt;
}

struct Chooser {
    const host::SceneFile* scene;
    const host::Object* parent;
    std::vector<const host::Object*> buttons; ///< those that call the scene flow
};

void visit(const host::Object& o, const std::function<void(const host::Object&)>& fn) {
    fn(o);
    for (const auto& child : o.children()) {
        visit(*child, fn);
    }
}

/// The choosers of places in SCENE: the parents of two or more scene flow buttons named after
/// locations, with all their scene flow buttons.
std::vector<Chooser> choosersOf(const host::SceneFile& scene) {
    std::vector<Chooser> out;
    for (const auto& root : scene.roots) {
        visit(*root, [&](const host::Object& parent) {
            Chooser c{&scene, &parent, {}};
            int named = 0;
            for (const auto& child : parent.children()) {
                if (callsSceneFlow(*child)) {
                    c.buttons.push_back(child.get());
                    named += isLocation(child->name()) ? 1 : 0;
                }
            }
            if (named >= 2) {
                out.push_back(std::move(c));
            }
        });
    }
    return out;
}

using Locks = std::map<std::string, std::optional<std::string>>;

/// What is wrong with chooser C: a location it lacks (its own scene may be left out), a button that
/// leads nowhere, a lock other than the map's (MAPLOCKS, by location; null for the map itself).
void chooserFaults(const Chooser& c, const Locks* mapLocks, std::vector<LocationFault>& faults) {
    const std::string& scene = c.scene->name;
    for (const frame::Location& row : frame::NextScene::locations()) {
        const bool offered = std::any_of(c.buttons.begin(), c.buttons.end(),
                                         [&](const host::Object* b) { return b->name() == row.scene; });
        if (!offered && row.scene != scene) {
            faults.push_back(
                {scene, c.parent->path(), "no button for the location \"" + std::string(row.scene) + "\""});
        }
    }
    for (const host::Object* b : c.buttons) {
        if (!isLocation(b->name())) {
            faults.push_back(
                {scene, b->path(), "leads nowhere: no location of this name in the scene flow's table"});
            continue;
        }
        const auto lock = lockOf(*b);
        const auto mapLock = mapLocks != nullptr ? mapLocks->find(b->name()) : Locks::const_iterator{};
        if (mapLocks == nullptr || mapLock == mapLocks->end() || lock == mapLock->second) {
            continue;
        }
        const std::string here = lock ? "locked by \"" + *lock + "\"" : "not locked";
        faults.push_back({scene, b->path(),
                          here + (mapLock->second ? ", though the map locks it by \"" + *mapLock->second +
                                                        "\" (an opened lock is kept by its name)"
                                                  : ", though the map does not lock it")});
    }
}

} // namespace

std::vector<LocationFault> locationFaults(const std::vector<const host::SceneFile*>& scenes,
                                          const std::set<std::string>& names) {
    std::vector<LocationFault> faults;
    const auto rows = frame::NextScene::locations();
    if (std::none_of(rows.begin(), rows.end(),
                     [&](const frame::Location& l) { return names.contains(l.scene); })) {
        return faults; // none of the town's scenes (a test's own folder): no ways to check
    }
    for (const frame::Location& row : rows) {
        if (!names.contains(row.scene)) {
            faults.push_back(
                {row.scene, "/", "no such scene file, though the scene flow's table leads there"});
        }
    }
    std::vector<Chooser> choosers;
    for (const host::SceneFile* scene : scenes) {
        auto found = choosersOf(*scene);
        choosers.insert(choosers.end(), found.begin(), found.end());
    }
    // The map's locks are the ones every places panel keeps.
    const std::string map = rows.front().scene;
    const auto onMap = std::find_if(choosers.begin(), choosers.end(),
                                    [&](const Chooser& c) { return c.scene->name == map; });
    Locks mapLocks;
    if (onMap == choosers.end()) {
        faults.push_back({map, "/", "the map has no buttons for the locations"});
    } else {
        for (const host::Object* b : onMap->buttons) {
            mapLocks[b->name()] = lockOf(*b);
        }
    }
    for (auto c = choosers.begin(); c != choosers.end(); ++c) {
        chooserFaults(*c, c == onMap ? nullptr : &mapLocks, faults);
    }
    return faults;
}

} // namespace app
