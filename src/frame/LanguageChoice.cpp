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
    const std::string name(words.current().name);
    // TRANSLATORS: the second line names the language in itself (Deutsch, Français, 日本語); %s is
    // that name, when it is the system's language.
    return std::string(words.tr("Language")) + "\n" +
           (words.followsSystem() ? host::Words::format(words.tr("%s (system)"), {name}) : name);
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
