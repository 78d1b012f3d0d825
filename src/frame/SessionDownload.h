#pragma once

// The grown-ups' corner's "save this session": where the platform can hand over the session played
// so far as a scenario file (the web page, as a download), its button shows, and a press on it
// hands the session over; elsewhere the button and its label stay hidden (`playtown --record FILE`
// writes the window's session to a file of its own).

#include "host/Registry.h"

namespace frame {

class SessionDownload : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<SessionDownload>& c);

    /// Bound to the button: hands the session over.
    void Save();

private:
    void start() override;
};

} // namespace frame
