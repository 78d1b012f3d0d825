#pragma once

// The objects an engine runs: the roots of the loaded scene and the kept ones (in drawing order,
// the scene's before the kept), and the lists a frame works through. Every object that joins the
// engine's scene holds its world, and tells it as it changes, moves, comes and goes; the world
// keeps the lists up to date and hands the moments the scripts' hooks are due to its engine's
// `ScriptHost`. The engine owns it; these are plain calls, as objects move and change in the frame.

#include "host/Object.h"
#include "host/internal/Private.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace host {

class AudioDevice;
class ScriptHost;

/// A number that stands for what a frame puts on screen, built up piece by piece in drawing order.
/// Two frames that give the same number look the same (the window and the page draw only a frame
/// whose number differs from the last one's); a frame that shows something in motion says so.
struct ScreenPrint {
    std::uint64_t value = 0x243f6a8885a308d3;
    /// Something moves by itself whatever the numbers say: an effect emitting particles.
    bool moving = false;

    void add(std::uint64_t v) {
        value = (value ^ v) * 0x9e3779b97f4a7c15;
        value ^= value >> 29;
    }
    void add(double v);
    void add(std::string_view text);
    void add(const Vec3& v);
};

class World {
public:
    /// SCRIPTS runs the hooks of the world's scripts; AUDIO plays its sources; LIFETIME is the
    /// engine's token, which its scripts hold weakly.
    World(ScriptHost& scripts, AudioDevice& audio, std::weak_ptr<ScriptHost*> lifetime)
        : scripts_(scripts), audio_(audio), lifetime_(std::move(lifetime)) {}
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] ScriptHost& scripts() const { return scripts_; }
    [[nodiscard]] AudioDevice& audio() const { return audio_; }
    /// A token that lives exactly as long as the engine: scripts hold it weakly, so one that
    /// outlives its engine faults instead of reaching a dead one.
    [[nodiscard]] const std::weak_ptr<ScriptHost*>& lifetime() const { return lifetime_; }

    // The roots.
    [[nodiscard]] const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }
    [[nodiscard]] const std::vector<std::shared_ptr<Object>>& kept() const { return kept_; }
    /// The roots of the scene become ROOTS, each joining the world (the old ones are gone).
    void setRoots(const std::vector<std::shared_ptr<Object>>& roots);
    /// Moves OBJECT's root from the scene's roots to the kept ones.
    void keep(Object& object);
    [[nodiscard]] bool isKept(const Object& object) const;
    /// Takes OBJECT out of the roots (scene or kept); the owner that held it comes back.
    std::shared_ptr<Object> takeRoot(Object& object);
    /// OBJECT becomes the last root of the scene.
    void putRoot(std::shared_ptr<Object> object);
    /// OBJECT, a root, becomes the last (TOEND) or the first of its list.
    void moveRoot(Object& object, bool toEnd);

    /// A slash path from a root (scene or kept), or the name of exactly one object.
    [[nodiscard]] Object* find(std::string_view path) const;
    /// Every object of the scene then the kept ones, in drawing order (parents before children);
    /// FN may change the tree as it goes.
    void forEachObject(const std::function<void(Object&)>& fn) const;
    /// The objects in drawing order, as `forEachObject`, but VISIT says whether to go on into an
    /// object's children (a renderer skips what is hidden). Within a layer: the scene's roots then
    /// the kept ones, each object before its children, siblings in order but the raised ones
    /// (`Object::bringToFront`) after the others, the latest raised last; then each object of a
    /// higher layer with everything under it, lower layers first.
    void forEachInDrawingOrder(const std::function<bool(Object&)>& visit) const;
    /// For `Object::bringToFront`: a stamp later than every one before it.
    std::uint64_t nextFrontStamp() { return ++frontStamps_; }
    /// Adds to PRINT what the objects put on screen: for every object drawn, in drawing order
    /// (`forEachInDrawingOrder`), which it is and under which parent, its placement, picture and
    /// text, and whether an effect of it emits. Walks every object drawn, so only a frame that is
    /// to be shown pays for it.
    void addToPrint(ScreenPrint& print) const;

    /// The lists of objects a frame works through, so that it touches what can change and
    /// nothing else; each is kept as objects come, go, change and move, and read in drawing order.
    enum LiveList : std::uint8_t {
        kPhysicsList = 1,   ///< objects of the scene with a collider or a body, active or not
        kComponentList = 2, ///< active objects with an animator, an audio source or particles
        kUpdateList = 4,    ///< active objects with a started script
    };
    /// The objects of LIST, in drawing order (parents before children, siblings in order). Read
    /// every frame: only a list that changed is put in order again.
    const std::vector<Object*>& listed(LiveList list) {
        Listed& l = lists_[slotOf(list)];
        if (l.dirty || l.orderedAt != treeVersion_) {
            reorder(l);
        }
        return l.objects;
    }
    /// OBJECT changed: which lists it belongs in.
    void track(Object& object);
    /// OBJECT goes away: no list holds it any more.
    void forgetListed(Object& object);
    /// Children or roots moved: the lists take their order again when next read.
    void treeChanged() { ++treeVersion_; }
    /// An object of the world moved, turned, was scaled or came in: a count that only grows, so
    /// that physics can tell that no placement changed since it last read them all.
    void placementChanged() { ++placements_; }
    [[nodiscard]] std::uint64_t placements() const { return placements_; }
    /// Drops the entries of objects that left a list, at once (before they can be freed).
    void compactLists();
    /// The engine ends: what is still listed outlives it (a test holds it) and must not call back.
    void releaseListed();

private:
    struct Listed {
        std::vector<Object*> objects;
        bool dirty = false;
        std::uint64_t orderedAt = 0; ///< the tree's version when the list was last put in order
    };
    static constexpr std::size_t slotOf(LiveList list) {
        return list == kPhysicsList ? 0 : list == kComponentList ? 1 : 2;
    }
    /// Drops what left the lists and puts L in drawing order.
    void reorder(Listed& l);
    void sortByTree(std::vector<Object*>& objects) const;

    ScriptHost& scripts_;
    AudioDevice& audio_;
    std::weak_ptr<ScriptHost*> lifetime_;
    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<std::shared_ptr<Object>> kept_;
    std::array<Listed, 3> lists_;
    std::uint64_t treeVersion_ = 0;
    std::uint64_t frontStamps_ = 0;
    std::uint64_t placements_ = 0;
};

} // namespace host
