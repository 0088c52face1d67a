#pragma once

#include <string>
#include <string_view>

namespace wm {

/// One request that the game made of the world outside, such as {"audio", "play", "Coins"}.
struct JournalEntry {
    std::string service;
    std::string action;
    std::string detail;

    bool operator==(const JournalEntry&) const = default;
};

/// Adds to Services::Journal(). Does nothing unless the services are simulated.
void NoteInJournal(std::string_view service, std::string_view action, std::string_view detail);

}  // namespace wm
