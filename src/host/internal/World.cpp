/*
 * Keeps the order of a world's object trees and everything that depends on it: lookup by path,
 * visits in drawing order, a fingerprint of what is drawn, and lists of objects that have
 * colliders, components or started scripts. The trees hang from two root lists, the scene's and
 * the kept ones, with the scene's coming first throughout. Changes to the root lists keep each
 * root's index equal to its place, because sorting relies on it. The live lists are updated
 * lazily: `track` adds entries at once but leaves stale ones marked, and `reorder` drops those and
 * sorts the list by tree position.
 */
#include "host/internal/World.h"

#include "host/Behaviour.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace host {

namespace {

/// An object of a layer above 0 met on the way, drawn after the layers below it.
struct Deferred {
    int layer = 0;
    // Owning, because a visit may detach the object from the tree while it waits here.
    std::shared_ptr<Object> object;
};

/// Visits O and everything below it in drawing order within LAYER, parents first, while VISIT
/// says to go on into an object's children; objects of higher layers go to LATER. VISIT may change
/// the tree as it goes.
void visitDrawn(const std::shared_ptr<Object>& o, int layer, const std::function<bool(Object&)>& visit,
                std::vector<Deferred>& later) {
    // An object on the same or a lower layer than the one being drawn is visited in place, so a
    // lower layer never moves a child ahead of its parent. A raised object is put off with its
    // whole subtree.
    if (o->layer() > layer) {
        later.push_back({o->layer(), o});
        return;
    }
    if (!visit(*o)) {
        return;
    }
    // Taken after the visit, so children it added are included, and as a copy, so later visits can
    // change the tree without upsetting this loop.
    auto children = o->children();
    // Raised children after the others, in the order they were raised; the rest by index.
    if (std::any_of(children.begin(), children.end(), [](const auto& c) { return c->frontStamp() != 0; })) {
        // Unraised children all have stamp 0, so they come first, and the stable sort keeps their
        // index order. Stamps 0, 7, 0, 3 are visited as first, third, fourth, second.
        std::stable_sort(children.begin(), children.end(),
                         [](const auto& a, const auto& b) { return a->frontStamp() < b->frontStamp(); });
    }
    for (const auto& c : children) {
        visitDrawn(c, layer, visit, later);
    }
}

// The loops that add, drop and forget entries run over this array, so a list left out of it would
// not be maintained by them.
constexpr std::array<World::LiveList, 3> kLists{World::kPhysicsList, World::kComponentList,
                                                World::kUpdateList};

} // namespace

// ---- the roots ----

void World::setRoots(const std::vector<std::shared_ptr<Object>>& roots) {
    roots_ = roots;
    Object::renumber(roots_);
    treeChanged();
    for (const auto& r : roots) {
        r->setWorld(this);
    }
}

// Moves the whole tree that holds the object, not just the object, to the end of the kept roots.
// Nothing happens when that root is not among the scene's, as when it is already kept.
void World::keep(Object& object) {
    Object& r = object.root();
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &r; });
    if (it != roots_.end()) {
        kept_.push_back(*it);
        roots_.erase(it);
        Object::renumber(roots_);
        Object::renumber(kept_);
        treeChanged();
    }
}

bool World::isKept(const Object& object) const {
    const Object* r = &object;
    while (r->parent() != nullptr) {
        r = r->parent();
    }
    return std::any_of(kept_.begin(), kept_.end(), [&](const auto& p) { return p.get() == r; });
}

std::shared_ptr<Object> World::takeRoot(Object& object) {
    for (auto* list : {&roots_, &kept_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &object; });
        if (it != list->end()) {
            // Copied before the erase, which could otherwise release the last owner.
            auto self = *it;
            list->erase(it);
            Object::renumber(*list);
            treeChanged();
            return self;
        }
    }
    return object.shared_from_this();
}

// Appending leaves the other places unchanged, so the new index is simply the old size and no
// renumbering is needed.
void World::putRoot(std::shared_ptr<Object> object) {
    object->index_ = static_cast<std::uint32_t>(roots_.size());
    roots_.push_back(std::move(object));
    treeChanged();
}

void World::moveRoot(Object& object, bool toEnd) {
    for (auto* list : {&roots_, &kept_}) {
        auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &object; });
        if (it != list->end()) {
            if (toEnd) {
                // Rotating by one keeps the order of the others: A, B, C with A sent to the end
                // becomes B, C, A; with C sent to the front it becomes C, A, B.
                std::rotate(it, it + 1, list->end());
            } else {
                std::rotate(list->begin(), it, it + 1);
            }
            Object::renumber(*list);
            treeChanged();
            return;
        }
    }
}

Object* World::find(std::string_view path) const {
    auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* at = nullptr;
    for (const auto* list : {&roots_, &kept_}) {
        for (const auto& r : *list) {
            // The first root with the name wins, so a scene root hides a kept one of the same
            // name.
            if (!at && r->name() == first) {
                at = r.get();
            }
        }
    }
    // With no such root, the first part may name an object at any depth, switched off or not, but
    // it must be unique: two matches give null just as none does.
    if (at == nullptr) {
        int count = 0;
        forEachObject([&](Object& o) {
            if (o.name() == first) {
                ++count;
                at = &o;
            }
        });
        if (count != 1) {
            return nullptr;
        }
    }
    while (slash != std::string_view::npos) {
        path = path.substr(slash + 1);
        slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // `..` above a root ends in null, while `.` and empty parts stay put, so `a//b` finds the
        // same object as `a/b`.
        if (part == "..") {
            at = at->parent();
        } else if (part != "." && !part.empty()) {
            at = at->findChild(part);
        }
        if (at == nullptr) {
            return nullptr;
        }
    }
    return at;
}

void ScreenPrint::add(double v) {
    std::uint64_t bits = 0; // the web's library has no std::bit_cast
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
}

void ScreenPrint::add(std::string_view text) {
    add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text)));
    // The length goes in beside the hash, so two texts whose hashes collide still differ when
    // their lengths do.
    add(static_cast<std::uint64_t>(text.size()));
}

void ScreenPrint::add(const Vec3& v) {
    add(v.x);
    add(v.y);
    add(v.z);
}

namespace {

void addColor(ScreenPrint& print, const Color& c) {
    print.add(c.r);
    print.add(c.g);
    print.add(c.b);
    print.add(c.a);
}

/// What the front end draws of O itself (see `app::Renderer`), and which object it is under which
/// parent, so that the order of the visits says the drawing order and the tree. False when O is
/// off or destroyed: it hides itself and everything under it.
bool addObject(ScreenPrint& print, const Object& o) {
    constexpr std::uint64_t kHidden = 0x68696464656e;
    // Addresses identify objects here, so a print is comparable only with others from the same
    // run.
    print.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&o)));
    print.add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(o.parent())));
    if (!o.activeSelf() || o.destroyed()) {
        print.add(kHidden);
        return false;
    }
    print.add(o.localPosition());
    print.add(o.localScale());
    print.add(o.localRotation().z);
    if (const Image* image = o.find<Image>(); image != nullptr && image->enabled) {
        print.add(image->picture);
        print.add(image->size.x);
        print.add(image->size.y);
        addColor(print, image->color);
    } else {
        // A marker fills the place of the missing picture, so that an object without one does not
        // add the same run of values as some other object with one.
        print.add(kHidden);
    }
    if (const Text* text = o.find<Text>(); text != nullptr && text->enabled) {
        print.add(text->text);
        print.add(text->size);
        addColor(print, text->color);
    } else {
        print.add(kHidden);
    }
    if (const Particles* p = o.find<Particles>();
        p != nullptr && p->enabled && p->playing && p->rate > 0 && o.activeInScene()) {
        // Particles add no values to the print, so this flag is what tells that the picture may
        // change while the print stays equal.
        print.moving = true;
    }
    return true;
}

} // namespace

void World::addToPrint(ScreenPrint& print) const {
    forEachInDrawingOrder([&print](Object& o) { return addObject(print, o); });
}

void World::forEachObject(const std::function<void(Object&)>& fn) const {
    forEachInDrawingOrder([&](Object& o) {
        fn(o);
        return true;
    });
}

void World::forEachInDrawingOrder(const std::function<bool(Object&)>& visit) const {
    std::vector<Deferred> later;
    for (const auto* list : {&roots_, &kept_}) {
        const auto copy = *list;
        for (const auto& r : copy) {
            visitDrawn(r, 0, visit, later);
        }
    }
    // The layers above, lowest first; among one layer in the order they were met.
    while (!later.empty()) {
        const auto next = std::min_element(later.begin(), later.end(),
                                           [](const auto& a, const auto& b) { return a.layer < b.layer; });
        // Copied out first: the erase invalidates the iterator, and the visit may append still
        // higher layers to the same vector.
        const Deferred d = *next;
        later.erase(next);
        visitDrawn(d.object, d.layer, visit, later);
    }
}

// ---- the live lists ----

void World::track(Object& o) {
    std::uint8_t wanted = 0;
    if (o.world_ == this && !o.destroyed()) {
        if (o.find<BoxCollider>() != nullptr || o.find<CircleCollider>() != nullptr ||
            o.find<Body>() != nullptr) {
            wanted |= kPhysicsList;
        }
        if (o.activeInScene()) {
            if (o.find<Animator>() != nullptr || o.find<AudioSource>() != nullptr ||
                o.find<Particles>() != nullptr) {
                wanted |= kComponentList;
            }
            const auto& scripts = o.scripts();
            if (std::any_of(scripts.begin(), scripts.end(), [](const auto& s) { return s->started_; })) {
                wanted |= kUpdateList;
            }
        }
    }
    for (const LiveList list : kLists) {
        Listed& l = lists_[slotOf(list)];
        const bool want = (wanted & list) != 0;
        // An object that was unwanted and is wanted again before the list is compacted still holds
        // its entry, so it is not added twice.
        if (want && (o.listsHeld & list) == 0) {
            l.objects.push_back(&o);
            o.listsHeld |= list;
            l.dirty = true;
        } else if (!want && (o.listsWanted & list) != 0) {
            l.dirty = true; // its entry goes when the list is next read
        }
    }
    // Set after the loop, which compares against the previous value to notice a list being left.
    o.listsWanted = wanted;
}

// Removes entries at once rather than lazily, since the lists hold bare pointers that would dangle
// once the object is gone. Removal keeps the order of the rest, so no list is marked dirty.
void World::forgetListed(Object& o) {
    for (const LiveList list : kLists) {
        if ((o.listsHeld & list) != 0) {
            std::erase(lists_[slotOf(list)].objects, &o);
        }
    }
    o.listsHeld = 0;
    o.listsWanted = 0;
}

void World::compactLists() {
    for (const LiveList list : kLists) {
        Listed& l = lists_[slotOf(list)];
        if (!l.dirty) {
            continue;
        }
        // `dirty` stays set here, because newly added entries still sit unsorted at the end;
        // `reorder` clears it for the one list it sorts.
        std::erase_if(l.objects, [list](Object* o) {
            if ((o->listsWanted & list) != 0) {
                return false;
            }
            o->listsHeld &= static_cast<std::uint8_t>(~list);
            return true;
        });
    }
}

void World::releaseListed() {
    for (auto& l : lists_) {
        for (Object* o : l.objects) {
            // Without this reset, `track` would take the object as still listed and not add it
            // again.
            o->listsHeld = 0;
            o->listsWanted = 0;
        }
        l.objects.clear();
    }
}

void World::reorder(Listed& l) {
    compactLists();
    sortByTree(l.objects);
    l.dirty = false;
    l.orderedAt = treeVersion_;
}

// Sorts by indices alone; layers and front stamps play no part. Places {2}, {2, 0}, {3} put root 2
// first, then its first child, then root 3. This holds only while the indices match the actual
// places.
void World::sortByTree(std::vector<Object*>& objects) const {
    if (objects.size() < 2) {
        return;
    }
    // Each object's places from its root down: lists of places compare in drawing order, a
    // parent (a prefix) before its children, the scene's roots before the kept ones.
    constexpr std::uint32_t kKeptRoot = 1U << 31;
    std::vector<std::pair<std::vector<std::uint32_t>, Object*>> keyed;
    keyed.reserve(objects.size());
    for (Object* o : objects) {
        std::vector<std::uint32_t> places;
        const Object* p = o;
        for (; p->parent() != nullptr; p = p->parent()) {
            places.push_back(p->index_);
        }
        places.push_back(p->index_ | (isKept(*p) ? kKeptRoot : 0));
        std::reverse(places.begin(), places.end());
        keyed.emplace_back(std::move(places), o);
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objects[i] = keyed[i].second;
    }
}

} // namespace host
