#include "frame/LanguageChoice.h"

#include "host/Services.h"
#include "host/Words.h"

namespace frame {

PLAYTOWN_CLASS(LanguageChoice) {
    PLAYTOWN_FIELD(label);
    PLAYTOWN_METHOD(Next);
}

std::string LanguageChoice::labelText() const {
    const host::Words& words = engine().words();
    std::string label(words.current().name);
    if (words.followsSystem()) {
        // TRANSLATORS: under the name of the language in use (Deutsch, Français, 日本語) when it is
        // the system's, not one a parent chose.
        label += "\n" + std::string(words.tr("(system)"));
    }
    return label;
}

void LanguageChoice::onEnable() {
    showLabel();
}

void LanguageChoice::showLabel() {
    label->text = labelText();
}

void LanguageChoice::Next() {
    const host::Words& words = engine().words();
    const auto languages = host::Words::languages();
    int next = languages.front().number; // from the system's, the first language
    if (!words.followsSystem()) {
        const host::Language& current = words.current();
        next = 0; // after the last, the system's again
        for (std::size_t i = 0; i + 1 < languages.size(); ++i) {
            if (languages[i].number == current.number) {
                next = languages[i + 1].number;
            }
        }
    }
    engine().store().set(std::string(host::Words::kStoreKey), next);
    showLabel();
}

} // namespace frame
