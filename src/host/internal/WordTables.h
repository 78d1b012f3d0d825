#pragma once

// The tables the words are read from, written by tools/words/ from po/*.po and ICU's spellout
// rules (MessageTable.cpp, SpelloutTable.cpp; re-run the writers rather than edit them).

#include "host/internal/Private.h"

#include <array>
#include <span>
#include <string_view>

namespace host::tables {

/// One language's translations of the messages, in the order of `messages()`. A message with a
/// plural is named by its singular and plural joined by a NUL, and its translation holds its
/// forms joined so, in the order of the language's plural rule.
struct Catalogue {
    std::string_view code;
    std::span<const std::string_view> translations;
    /// The index of the form for the count N (gettext's Plural-Forms).
    int (*plural)(long n);
};

/// The English messages, sorted as `std::string_view` compares.
std::span<const std::string_view> messages();
/// Every language's catalogue but English's.
std::span<const Catalogue> catalogues();

/// The numbers 10 to 99 in one language's words, as ICU's rule set the translators chose writes
/// them; `atStart` capitalised by the language's own rules, for a sentence that begins with one.
struct Spelling {
    static constexpr int kFirst = 10;
    static constexpr int kLast = 99;
    std::string_view code;
    std::array<std::string_view, kLast - kFirst + 1> plain;
    std::array<std::string_view, kLast - kFirst + 1> atStart;
};
std::span<const Spelling> spellings();

} // namespace host::tables
