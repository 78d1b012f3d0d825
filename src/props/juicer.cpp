#include "props/juicer.h"

#include "host/Services.h"

#include <iterator>
#include <string>
#include <string_view>

namespace props {

namespace {

/// A fruit that goes into the jug: the content it shows, then the two it hides, in this order.
struct Fruit {
    std::string_view name;
    int shown;
    int hidden[2];
};
constexpr Fruit kFruits[] = {
    {"banana", 0, {1, 2}},
    {"apple", 1, {0, 2}},
    {"blue berry", 2, {1, 0}},
};

/// The jug's first three contents, in the order a pour empties them.
constexpr int kEmptied[] = {2, 1, 0};

} // namespace

void juicer::onDrag() {
    host::Object& self = object();
    self.setWorldPosition(engine().dragFollowPoint());
    self.get<host::BoxCollider>().enabled = false;
    self.get<host::Body>().type = host::Body::kDynamic;
    self.get<host::Body>().gravityScale = 0;
    self.setLocalRotation({0, 0, kCarriedTilt});
}

void juicer::onEndDrag() {
    host::Object& self = object();
    self.get<host::Body>().gravityScale = 1;
    self.get<host::BoxCollider>().enabled = true;
    self.setLocalRotation({0, 0, 0});
}

void juicer::onCollisionEnter(host::Object& other) {
    const std::string& name = object().name();
    const std::string& touched = other.name();
    if (touched == "JUICER") {
        for (int f = 0; f < static_cast<int>(std::size(kFruits)); ++f) {
            if (name == kFruits[f].name) {
                fillJug(f);
            }
        }
    }
    if (name == "JUICER") {
        const host::RefList* glasses[] = {&GlassJuice1, &GlassJuice2, &GlassJuice3, &GlassJuice4};
        for (int g = 0; g < static_cast<int>(std::size(glasses)); ++g) {
            if (touched == "glass" + std::to_string(g + 1)) {
                pour(*glasses[g]);
            }
        }
    }
}

void juicer::fillJug(int fruit) {
    const Fruit& f = kFruits[fruit];
    object().setActive(false);
    JugJuice[f.shown]->setActive(true);
    for (int content : f.hidden) {
        JugJuice[content]->setActive(false);
    }
    sound->play();
}

void juicer::pour(const host::RefList& glass) {
    // One step per content, each looking at the jug as the steps before left it: a pour of one
    // of the first three empties the jug, while the fourth content stays and decides the fill.
    for (int content = 0; content < kContents; ++content) {
        if (!JugJuice[content]->activeInScene()) {
            continue;
        }
        for (int fill = 0; fill < kContents; ++fill) {
            glass[fill]->setActive(fill == content);
        }
        for (int emptied : kEmptied) {
            JugJuice[emptied]->setActive(false);
        }
    }
}

PLAYTOWN_CLASS(juicer) {
    PLAYTOWN_FIELD(JugJuice);
    PLAYTOWN_FIELD(GlassJuice1);
    PLAYTOWN_FIELD(GlassJuice2);
    PLAYTOWN_FIELD(GlassJuice3);
    PLAYTOWN_FIELD(GlassJuice4);
    PLAYTOWN_FIELD(sound);
    c.draggable();
}

} // namespace props
