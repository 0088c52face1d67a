#include "playtest/Sweep.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "core/money/CountUp.h"
#include "core/record/SaveDataFields.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "platform/formats/TimeStamp.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"

namespace wm::playtest {
namespace {

using Json = nlohmann::ordered_json;
/// Flattened, its keys sorted, so that two states compare whatever order their files wrote them in.
using State = nlohmann::json;

constexpr int framesPerCut = 15;  // a quarter second
constexpr double settling = 2;

/// What moves by itself, with the calendar (the daily deal is drawn each day), the fans, the clock or the network, so
/// that two kills a moment apart differ there though neither lost anything: members of the record, keys of the
/// preferences or of the rocket file.
constexpr std::string_view movesByItself[] = {
    "days",
    "month",
    "year",
    "fans",
    "isInternetConection",
    "Random_Reward_Amount",
    "LastTTimeChanged",  // the mission clock, which clears itself half an hour after a launch
    // Whether a new building's celebration has played, seconds after the purchase: it neither costs nor gives.
    "isLevel3Vfx",
    "isLevel4Vfx",
    "isLevel5Vfx",
    "isLevel6Vfx",
    "isLevel7Vfx",
};

/// A time written down, "2025-06-02 09:00:01": a kill a moment later writes another, and loses nothing. Whether it
/// was written before the road's paying began or during it tells a kept stamp from one that the road wrote anew.
std::optional<TimeStamp> AsTimeStamp(const State& value) {
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    constexpr std::string_view form = "0000-00-00 00:00:00";
    if (text.size() < form.size()) return std::nullopt;
    for (std::size_t index = 0; index < form.size(); ++index) {
        const bool isDigit = text[index] >= '0' && text[index] <= '9';
        if (form[index] == '0' ? !isDigit : text[index] != form[index] && !(index == 10 && text[index] == 'T'))
            return std::nullopt;
    }
    return TimeStamp::Parse(text);
}

/// The differences shown when a cut is neither state.
constexpr std::size_t differencesShown = 6;

struct Road {
    std::vector<std::string> preparation;
    std::vector<std::string> steps;
    std::vector<std::string> settling;
};

Road ReadRoad(const std::string& script) {
    const std::optional<std::string> text = ReadFile(script);
    if (!text) throw Failure("Cannot read " + script);
    std::vector<std::string> lines = CommandLines(*text);
    const auto cuts = std::ranges::find(lines, cutsLine);
    if (cuts == lines.end())
        throw Failure(fmt::format("{} has no line `{}` before its first paying step", script, cutsLine));
    const auto settle = std::find(cuts, lines.end(), settleLine);
    return {{lines.begin(), cuts}, {cuts + 1, settle}, {settle + (settle == lines.end() ? 0 : 1), lines.end()}};
}

State ReadJson(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    return text ? State::parse(*text, nullptr, false) : State();
}

bool MovesByItself(std::string_view pointer) {
    for (std::string_view rest = pointer; !rest.empty();) {
        rest.remove_prefix(1);
        const std::string_view name = rest.substr(0, rest.find('/'));
        if (std::ranges::find(movesByItself, name) != std::end(movesByItself)) return true;
        rest.remove_prefix(name.size());
    }
    return false;
}

/// The record as the game holds it, with what it is counting up booked, and the files of the rocket and of the
/// preferences, flattened to one value a key, without what moves by itself, and with every time stamp alike but for
/// whether it is older than `roadStart`.
State Look(TimeStamp roadStart) {
    const SaveData booked = CountUp::AsBooked();
    State record = State::object();
    for (const SaveDataField& field : SaveDataFields()) {
        record[std::string(field.name)] = State::parse(GetMemberAsJson(booked, field.name).value_or("null"));
    }
    State state = {{"record", std::move(record)}, {"rocket", ReadJson(RocketSaveLoadData::File())},
        {"preferences", ReadJson(DataFolder() + "/preferences.json")}};
    State flat = state.flatten();
    for (auto entry = flat.begin(); entry != flat.end();) {
        if (MovesByItself(entry.key())) {
            entry = flat.erase(entry);
            continue;
        }
        if (const std::optional<TimeStamp> stamp = AsTimeStamp(entry.value()))
            entry.value() = *stamp < roadStart ? "a time before the road" : "a time in the road";
        ++entry;
    }
    return flat;
}

/// The state that the company's files give when the game is started anew, continued, and has taken up again what
/// they left it to finish, like a timer that ran out while it was closed.
State StateAfter(Session& session, const Road& road, TimeStamp roadStart, bool orderly) {
    session.Restart(orderly);
    session.Do("continue");
    session.Wait(settling);
    for (const std::string& line : road.settling) session.Do(line);
    return Look(roadStart);
}

std::vector<std::string> Differences(const State& state, const State& other) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state.items()) {
        if (!other.contains(key) || other[key] != value) keys.push_back(key);
    }
    for (const auto& [key, value] : other.items()) {
        if (!state.contains(key)) keys.push_back(key);
    }
    return keys;
}

std::string Describe(const State& state, const State& other, std::string_view otherName) {
    const std::vector<std::string> keys = Differences(state, other);
    std::string text;
    for (std::size_t index = 0; index < std::min(keys.size(), differencesShown); ++index) {
        auto shown = [&](const State& of) { return of.contains(keys[index]) ? of[keys[index]].dump() : "nothing"; };
        text += fmt::format(
            "{}{} is {} ({} {})", index == 0 ? "" : ", ", keys[index], shown(state), otherName, shown(other));
    }
    if (keys.size() > differencesShown) text += fmt::format(" and {} more", keys.size() - differencesShown);
    return text;
}

struct Replay {
    TimeStamp start;  ///< When the preparation was done.
    bool stopped = false;
    std::string line;  ///< The step that was cut short.
};

/// Plays the road from an empty data folder, its steps up to `frames` of play after the preparation, or all of them.
Replay PlayRoad(Session& session, const Road& road, std::optional<std::uint64_t> frames) {
    session.Reset();
    for (const std::string& line : road.preparation) session.Do(line);
    // To the second, as the stamps are written.
    Replay replay{.start = *TimeStamp::Parse(Clock().UtcNow().Format(StampForm::Plain))};
    if (frames == 0) return replay;
    if (frames) session.StopAt(session.FramesPlayed() + *frames);
    try {
        for (const std::string& line : road.steps) {
            replay.line = line;
            session.Do(line);
        }
    } catch (const Stopped&) {
        replay.stopped = true;
    }
    session.StopAt({});
    return replay;
}

}  // namespace

Json Sweep(Session& session, const std::string& script) {
    const Road road = ReadRoad(script);
    const TimeStamp start = PlayRoad(session, road, 0).start;
    const State before = StateAfter(session, road, start, false);
    // Were something under way at `cuts`, a kill there could lose it and pass for the state before.
    PlayRoad(session, road, 0);
    const State quitBefore = StateAfter(session, road, start, true);
    if (quitBefore != before)
        throw Failure(fmt::format("A kill at `cuts` is not a quit there: {}; `cuts` must come before anything is paid",
            Describe(before, quitBefore, "quit")));
    PlayRoad(session, road, {});
    const State after = StateAfter(session, road, start, true);
    if (before == after) throw Failure("The road leaves the company as it found it, so no cut can tell");

    Json answer = {{"cuts", 0}, {"before", 0}, {"after", 0}};
    for (std::uint64_t cut = 1;; ++cut) {
        const Replay replay = PlayRoad(session, road, cut * framesPerCut);
        const State state = StateAfter(session, road, replay.start, false);
        answer["cuts"] = cut;
        const bool isLast = !replay.stopped;
        const std::string_view gave = state == after ? "after" : state == before && !isLast ? "before" : "";
        if (gave.empty()) {
            const std::string when = fmt::format("Killed {} s after `{}`", cut * framesPerCut / 60.0, cutsLine);
            if (isLast)
                throw Failure(
                    fmt::format("{}, at the end of the road, it lost {}", when, Describe(state, after, "after")));
            throw Failure(fmt::format("{}, during `{}`, it kept some and lost some: {}; but {}", when, replay.line,
                Describe(state, before, "before"), Describe(state, after, "after")));
        }
        answer[std::string(gave)] = answer[std::string(gave)].get<int>() + 1;
        if (isLast) break;
    }
    return answer;
}

}  // namespace wm::playtest
