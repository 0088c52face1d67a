/*
 * Plays recipes as commands against a session. EnterStage flattens a stage into one list of lines,
 * applies the preparing ones to a newly founded company, restarts the game from its files and
 * plays the others. Follow plays a route or a run from wherever the session stands. A command that
 * fails on the way has its recipe and line added to the message.
 */
#include "playtest/Recipes.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/menu/Founding.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"

namespace wm::playtest {
namespace {

constexpr const char* stagedCompany = "Wattmoor Cycles";
/// Ends a route whose screen passes by itself, so that it is looked at just as the route leaves it.
constexpr std::string_view holdLine = "hold";

// Adds the recipe and the line to a failure, as in "shop is hidden [finance: tap shop]". Anything
// thrown that is not a `Failure` passes through untouched.
void Play(Session& session, std::string_view name, const std::string& line) {
    try {
        RunCommand(session, line);
    } catch (const Failure& failure) {
        throw Failure(fmt::format("{} [{}: {}]", failure.what(), name, line));
    }
}

void CollectStage(std::string_view name, std::vector<std::string>& lines) {
    for (const std::string& line : RecipeLines("stage", name)) {
        // A "from" line is replaced, right where it stands, by the lines of the stage it names, to
        // any depth.
        line.starts_with("from ") ? CollectStage(line.substr(5), lines) : lines.push_back(line);
    }
}

}  // namespace

void EnterStage(Session& session, std::string_view name) {
    std::vector<std::string> lines;
    CollectStage(name, lines);
    auto prepares = [](const std::string& line) { return line.starts_with("set ") || line.starts_with("pref "); };
    // Moves the preparing lines to the front. It has to be stable: within both groups the order
    // must stay, so that of two lines setting the same member the later one wins.
    const auto inGame = std::stable_partition(lines.begin(), lines.end(), prepares);

    session.Reset();
    FoundCompany(stagedCompany);
    for (auto line = lines.begin(); line != inGame; ++line) {
        line->starts_with("set ") ? SetMember(line->substr(4)) : Play(session, name, *line);
    }
    // Saved explicitly, because the restart skips the orderly close and the game then comes back
    // from its files.
    SaveRecord();
    session.Restart(false);
    Play(session, name, "continue");
    for (auto line = inGame; line != lines.end(); ++line) Play(session, name, *line);
}

bool Follow(Session& session, std::string_view kind, std::string_view name) {
    const std::vector<std::string>& lines = RecipeLines(kind, name);
    for (const std::string& line : lines) {
        // A hold line is not run as a command. Just the last line decides the result.
        if (line != holdLine) Play(session, name, line);
    }
    return !lines.empty() && lines.back() == holdLine;
}

}  // namespace wm::playtest
