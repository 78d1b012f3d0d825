#pragma once

// The grown-ups' corner: a gear that opens a panel of settings for parents, behind the parental
// gate (a question a grown-up answers at once and a small child cannot). The panel holds the
// grown-ups' switches and buttons, a button that closes it, and a notice that says so when the
// settings and opened places cannot be kept on this device, and why.

#include "host/Ref.h"
#include "host/Registry.h"
#include "host/Words.h"

namespace frame {

class ParentsCorner : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ParentsCorner>& c);
    /// The grown-ups' panel: hidden until the gate is passed.
    host::Ref panel;
    /// The panel's notice of a settings store that cannot be written (empty while it can).
    host::TextRef notice;

    /// Asks for a grown-up; the panel opens once the gate is passed.
    void Open();
    /// Hides the panel.
    void Close();

    /// What the notice says for the store's PROBLEM (`SettingsStore::saveProblem`) in WORDS'
    /// language; empty for none.
    static std::string noticeText(const std::string& problem, const host::Words& words);

private:
    /// While the panel is open its notice follows the store: a write that fails shows at once.
    void update() override;
    void showPanel();
};

} // namespace frame
