#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "playtest/Session.h"

namespace wm::playtest {

/// A command being carried out: what is left of its line, and its answer so far.
struct Request {
    /// The next word. Throws `Failure` when there is none.
    std::string Word();
    double Number();
    /// All that is left.
    std::string Rest() { return std::string(std::exchange(line, {})); }

    Session& session;
    std::string_view line;
    nlohmann::ordered_json answer{{"ok", true}};
};

struct Command {
    std::string_view name;
    void (*run)(Request& request);
};

/// Those that look at the screen or touch it.
std::span<const Command> ScreenCommands();

}  // namespace wm::playtest
