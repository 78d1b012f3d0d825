#include "characters/CharacterSelection.h"

#include "host/Services.h"

#include <array>
#include <string>

namespace characters {

namespace {

using host::Ref;
using host::RefList;

/// A category button and the category object it shows.
struct Category {
    const char* button;
    Ref CharacterSelection::*object;
};

constexpr std::array<Category, 6> kCategories = {{
    {"expression icon", &CharacterSelection::ExpressionIcon},
    {"shirt icon", &CharacterSelection::ShirtIcon},
    {"pant icon", &CharacterSelection::PantIcon},
    {"shoes icon", &CharacterSelection::ShoesIcon},
    {"glasses icon", &CharacterSelection::GlassesIcon},
    {"hat icon", &CharacterSelection::HatIcon},
}};

/// Expression buttons; the button's place in the list is the member it puts on.
constexpr std::array<const char*, CharacterSelection::kExpressions> kExpressionButtons = {
    "normal", "smile", "shock", "angry", "sad"};

/// Numbered item buttons: "PREFIX1" .. "PREFIX<size>" put on member N-1 of each listed group.
struct NumberedGroup {
    const char* prefix;
    int size;
    std::array<RefList CharacterSelection::*, 2> groups; ///< the second may be null
};

constexpr std::array<NumberedGroup, 3> kNumberedGroups = {{
    {"shirt", CharacterSelection::kShirts, {&CharacterSelection::shirt, &CharacterSelection::shirtsitting}},
    {"glasses", CharacterSelection::kGlasses, {&CharacterSelection::glasses, nullptr}},
    {"hat", CharacterSelection::kHats, {&CharacterSelection::hat, nullptr}},
}};

/// Shows member CHOSEN of the first SIZE members of GROUP and hides the others, from member 0 up.
void putOn(const RefList& group, int size, int chosen) {
    for (int i = 0; i < size; ++i) {
        group[i]->setActive(i == chosen);
    }
}

} // namespace

void CharacterSelection::OnBtnCLick() {
    const host::Object* selected = engine().selected();
    if (selected == nullptr) {
        throw host::Fault("no object is selected");
    }
    const std::string& name = selected->name();

    for (const Category& pressed : kCategories) {
        if (name != pressed.button) {
            continue;
        }
        for (const Category& c : kCategories) {
            (this->*c.object)->setActive(c.object == pressed.object);
        }
    }
    for (int i = 0; i < kExpressions; ++i) {
        if (name == kExpressionButtons[i]) {
            putOn(expression, kExpressions, i);
        }
    }
    for (const NumberedGroup& g : kNumberedGroups) {
        for (int n = 1; n <= g.size; ++n) {
            if (name != g.prefix + std::to_string(n)) {
                continue;
            }
            for (RefList CharacterSelection::*group : g.groups) {
                if (group != nullptr) {
                    putOn(this->*group, g.size, n - 1);
                }
            }
        }
    }
}

PLAYTOWN_CLASS(CharacterSelection) {
    PLAYTOWN_FIELD(ExpressionIcon);
    PLAYTOWN_FIELD(ShirtIcon);
    PLAYTOWN_FIELD(PantIcon);
    PLAYTOWN_FIELD(ShoesIcon);
    PLAYTOWN_FIELD(GlassesIcon);
    PLAYTOWN_FIELD(HatIcon);
    PLAYTOWN_FIELD(shirt);
    PLAYTOWN_FIELD(expression);
    PLAYTOWN_FIELD(glasses);
    PLAYTOWN_FIELD(hat);
    PLAYTOWN_FIELD(shirtsitting);
    PLAYTOWN_METHOD(OnBtnCLick);
}

} // namespace characters
