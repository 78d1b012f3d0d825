#pragma once

// The grown-ups' corner's language: beside its globe, its label names the language the grown-ups'
// words are in, in itself, and says when it is the system's; a press on the globe goes on to the next:
// the system's, then each language the game speaks in turn, then the system's again. The choice
// is kept in the settings store (`language`: the language's number, 0 for the system's) and
// applies at once, to the corner and the gate's next question alike.

#include "host/Ref.h"
#include "host/Registry.h"

#include <string>

namespace frame {

class LanguageChoice : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<LanguageChoice>& c);
    /// The text that names the language in use.
    host::TextRef label;

    /// Goes on to the next language.
    void Next();

    /// What the label says, in the language in use.
    [[nodiscard]] std::string labelText() const;

private:
    void onEnable() override;
    void showLabel();
};

} // namespace frame
