/*
 * Turns a line of text such as `expect coinsCost >= 5000` into work on a running game and a JSON
 * answer. `RunCommand` takes the first word as the command's name, looks it up in `gameCommands`
 * and then in `ScreenCommands()`, and hands the handler a `Request`, whose remaining words it
 * takes from left to right. A command that cannot do its work throws `Failure`. The session
 * carries the journal's count from before the last successful command over to the next one, for
 * `expect-no-service`.
 */
#include "playtest/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <set>

#include "core/record/SaveDataFields.h"
#include "core/record/SerializationManager.h"
#include "expansion/rockets/RocketJson.h"
#include "expansion/rockets/RocketSaveLoadData.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "management/stocks/Chart.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "playtest/Audit.h"
#include "playtest/Autoplay.h"
#include "playtest/Monkey.h"
#include "playtest/Recipes.h"
#include "playtest/Request.h"
#include "playtest/Sweep.h"

namespace wm::playtest {
namespace {

constexpr double longestLoad = 30;

// Reads the relation and the expected value from what is left of the request, so the caller must
// have taken the name already.
void Expect(const std::string& name, const Json& actual, Request& request) {
    const std::string relation = request.Word(), text = request.Rest();
    Json left = actual, right = Literal(text);
    // A text member is compared with the words as typed: a company called 123 matches `== 123`,
    // though `Literal` reads a number there.
    if (left.is_string() && !right.is_string() && !right.is_null()) right = text;
    // Lets a flag be checked with 0 or 1: `== 1` becomes a comparison with true.
    if (left.is_boolean() && right.is_number()) right = right != 0;
    // The record's numbers are 32-bit floats, and are compared as such.
    if (left.is_number_float() && right.is_number()) left = left.get<float>(), right = right.get<float>();
    // The JSON library orders values of different types by their type, so `<` between a number and
    // a text would give an answer without meaning. Equality is simply false there and needs no
    // guard.
    if (relation != "==" && relation != "!=" && left.is_number() != right.is_number()) {
        throw Failure(fmt::format("{} is {}, which cannot be ranked against {}", name, Dump(actual), text));
    }
    const std::pair<std::string_view, bool> outcomes[] = {{"==", left == right}, {"!=", left != right},
        {"<", left < right}, {"<=", left <= right}, {">", left > right}, {">=", left >= right}};
    for (const auto& [sign, holds] : outcomes) {
        if (sign != relation) continue;
        if (!holds) throw Failure(fmt::format("{} is {}, not {} {}", name, Dump(actual), relation, text));
        return;
    }
    throw Failure("There is no comparison " + relation);
}

void Pref(Request& request) {
    const std::string key = request.Word();
    if (const std::string text = request.Rest(); !text.empty()) {
        const Json value = Literal(text);
        const Preferences::Value* old = Prefs().Find(key);
        if (value.is_null()) {
            Prefs().DeleteKey(key);
        } else if (value.is_number_integer() && (old == nullptr || !std::holds_alternative<float>(*old))) {
            Prefs().SetInt(key, value.get<int>());
        } else if (value.is_number()) {
            // Also reached by a whole number when the key already holds a float: `1` given for a
            // stored 0.5 is kept as 1.0, so the key does not change its type.
            Prefs().SetFloat(key, value.get<float>());
        } else {
            // A quoted value loses its quotes; one that parses as something else, such as `true`,
            // is stored as the text that was typed.
            Prefs().SetString(key, value.is_string() ? value.get<std::string>() : text);
        }
        Prefs().Save();
    }
    request.answer["value"] = Preference(key);
}

Json RocketCatalogue() {
    if (!UpgradeItemsSystem::Instance) throw Failure("Only the game scene has a rocket catalogue");
    return Json::parse(WriteRocketJson(UpgradeItemsSystem::Instance->rocketItemsData));
}

/// A member of the catalogue itself or of its first model: "isProduced", "wingsData/itemColor".
Json& RocketMember(Json& catalogue, const std::string& name) {
    // A name at the top of the catalogue wins; others are looked up in the first model, with
    // slashes as steps down, so `wingsData/itemColor` becomes
    // `/rocketIndex/0/wingsData/itemColor`.
    const Json::json_pointer member(catalogue.contains(name) ? "/" + name : "/rocketIndex/0/" + name);
    if (!catalogue.contains(member)) throw Failure("The rocket has no member " + name);
    return catalogue[member];
}

void Rocket(Request& request) {
    Json catalogue = RocketCatalogue();
    // Refers into `catalogue`, a JSON copy, so the assignment below edits that copy, and the game
    // sees the change only once the whole of it is read back.
    Json& member = RocketMember(catalogue, request.Word());
    if (const std::string text = request.Rest(); !text.empty()) {
        // A text member takes the words as they stand, so `5` stays a text there; for others
        // `true` or `5` is parsed to a flag or a number.
        member = member.is_string() ? Json(text) : Literal(text);
        UpgradeItemsSystem::Instance->rocketItemsData = ReadRocketJson(Dump(catalogue));
        RocketSaveLoadData::Instance->SaveRocketData();
    }
    request.answer["value"] = member;
}

void ExpectRocket(Request& request) {
    Json catalogue = RocketCatalogue();
    const std::string name = request.Word();
    Expect(name, RocketMember(catalogue, name), request);
}

/// The live share's price or volatility, so that a trade can be worked out by hand: `market price 2000`, `market vol
/// 0`.
void Market(Request& request) {
    if (!Chart::instance) throw Failure("No chart has been shown in this scene");
    Chart& chart = *Chart::instance;
    const std::string name = request.Word();
    float* const member = name == "price" ? &chart.Current().y_value : name == "vol" ? &chart.vol : nullptr;
    if (member == nullptr) throw Failure("The market has no member " + name);
    if (!request.line.empty()) *member = static_cast<float>(request.Number());
    request.answer["value"] = *member;
}

/// `cut BYTES FILE`: takes that many bytes off the end of a file in the data folder, as a full disk or a kill would.
void Cut(Request& request) {
    const auto bytes = static_cast<std::size_t>(request.Number());
    const std::string path = DataFolder() + "/" + request.Rest();
    std::optional<std::string> contents = ReadFile(path);
    if (!contents) throw Failure("There is no file " + path);
    // The cap keeps the unsigned subtraction from wrapping: cutting 500 bytes from a file of 200
    // leaves 0.
    contents->resize(contents->size() - std::min(bytes, contents->size()));
    WriteFileAtomically(path, *contents);
}

void Continue(Request& request) {
    request.session.Do("press continue");
    // Goes frame by frame, to return as soon as the game scene is current; the limit counts the
    // session's played seconds.
    for (const double start = request.session.SecondsPlayed(); Scene::Current().Name() != "Game";) {
        if (request.session.SecondsPlayed() > start + longestLoad) throw Failure("The game scene did not open");
        request.session.Wait(Session::frame);
    }
}

void Visit(Session& session, std::string_view screen) {
    if (!Follow(session, "screen", screen)) session.Wait(1);
}

// An empty prefix takes in every screen recipe. A `Failure` on one screen joins the list and the
// tour goes on, while a fault seen on several screens is listed under the first of them only.
void AuditAll(Request& request) {
    const std::string prefix = request.Rest();
    std::set<std::string> named;
    std::string faults;
    int visited = 0;
    for (const std::string& screen : RecipeNames("screen")) {
        if (!screen.starts_with(prefix)) continue;
        ++visited;
        try {
            Visit(request.session, screen);
            for (const std::string& fault : AuditEveryWay(request.session)) {
                if (named.insert(fault).second) faults += fmt::format("\n{}: {}", screen, fault);
            }
        } catch (const Failure& failure) {
            faults += fmt::format("\n{}: {}", screen, failure.what());
        }
    }
    // Without this a mistyped prefix would pass, having audited nothing.
    if (visited == 0) throw Failure("No screen's name starts with " + prefix);
    if (!faults.empty()) throw Failure("The audit found:" + faults);
    request.answer["visited"] = visited;
}

/// From the main menu on an empty data folder, with the seed given or the session's own.
void Autoplay(Request& request) {
    if (!request.line.empty()) request.session.SetSeed(static_cast<std::uint64_t>(request.Number()));
    request.session.Reset();
    request.answer["milestones"] = RunAutoplay(request.session);
}

void ListServices(Request& request) {
    Json& entries = request.answer["services"] = Json::array();
    for (const JournalEntry& entry : request.session.GetServices().Journal()) {
        entries.push_back({{"service", entry.service}, {"action", entry.action}, {"detail", entry.detail}});
    }
}

// The three parts are joined with spaces, so one text can reach from the service into the action.
// Case counts.
bool Holds(const JournalEntry& entry, const std::string& text) {
    return fmt::format("{} {} {}", entry.service, entry.action, entry.detail).find(text) != std::string::npos;
}

void ExpectService(Request& request) {
    const std::string text = request.Rest();
    if (std::ranges::any_of(
            request.session.GetServices().Journal(), [&](const auto& entry) { return Holds(entry, text); })) {
        return;
    }
    throw Failure("No service was asked for " + text);
}

// Looks only at what was noted since the last successful command began. A check is a command too
// and moves that mark, so this belongs directly after the command it is about.
void ExpectNoService(Request& request) {
    const std::string text = request.Rest();
    const Services& services = request.session.GetServices();
    const std::vector<JournalEntry>& journal = services.Journal();
    // The journal keeps only the latest entries, and starts anew with the application.
    const std::size_t noted = services.JournalNoted(), before = request.session.journalBeforeLastCommand;
    // With 120 noted before and 125 now, the last 5 entries are searched. A lower count, say 3
    // after 120, means that the journal began anew, and those 3 are searched. The cap keeps the
    // loop's start from wrapping below zero.
    const std::size_t added = std::min(noted >= before ? noted - before : noted, journal.size());
    for (std::size_t entry = journal.size() - added; entry < journal.size(); ++entry) {
        if (Holds(journal[entry], text)) throw Failure("The command before asked for " + text);
    }
}

const Command gameCommands[] = {
    {"wait", [](Request& r) { r.session.Wait(r.Number()); }},
    {"skip", [](Request& r) { r.session.GetServices().SkipTime(r.Number() * 3600); }},
    {"get", [](Request& r) { r.answer["value"] = Member(r.Word()); }},
    {"set",
        [](Request& r) {
            // `SetMember` shortens only its own view of the line, so the name is still there for
            // the read below, which answers with the value as the record holds it.
            SetMember(r.line);
            SaveRecord();
            r.answer["value"] = Member(r.Word());
        }},
    {"pref", Pref},
    {"expect",
        [](Request& r) {
            const std::string name = r.Word();
            Expect(name, Member(name), r);
        }},
    {"expect-pref",
        [](Request& r) {
            const std::string key = r.Word();
            Expect(key, Preference(key), r);
        }},
    {"rocket", Rocket},
    {"expect-rocket", ExpectRocket},
    {"market", Market},
    {"expect-service", ExpectService},
    {"expect-no-service", ExpectNoService},
    {"expect-error", [](Request& r) { r.session.ExpectError(r.Rest()); }},
    {"stage", [](Request& r) { EnterStage(r.session, r.Word()); }},
    {"cut", Cut},
    {"continue", Continue},
    {"restart", [](Request& r) { r.session.Restart(true); }},
    {"kill", [](Request& r) { r.session.Restart(false); }},
    {"pause", [](Request& r) { r.session.Pause(); }},
    {"reset", [](Request& r) { r.session.Reset(); }},
    {"screens", [](Request& r) { r.answer["screens"] = RecipeNames("screen"); }},
    {"pictures", [](Request& r) { DescribeFrame(r.session.GetRenderer(), r.answer); }},
    {"visit", [](Request& r) { Visit(r.session, r.Word()); }},
    {"run", [](Request& r) { Follow(r.session, "run", r.Word()); }},
    {"language", [](Request& r) { r.session.SetLanguage(r.Word()); }},
    {"size", [](Request& r) { r.session.SetSize(ParseSize(r.Word())); }},
    {"offline", [](Request& r) { r.session.SetOffline(r.Word() == "on"); }},
    {"draw", [](Request& r) { r.session.SetDrawing(r.Word() == "on"); }},
    {"audit", [](Request& r) { r.answer["faults"] = Audit(); }},
    {"audit-all", AuditAll},
    {"services", ListServices},
    {"monkey", [](Request& r) { RunMonkey(r.session, static_cast<int>(r.Number())); }},
    {"autoplay", Autoplay},
    {cutsLine, [](Request&) {}},
    {settleLine, [](Request&) {}},
    {"sweep", [](Request& r) { r.answer.update(Sweep(r.session, r.Rest())); }},
};

}  // namespace

// A missing argument fails here, so handlers test only for optional ones.
std::string Request::Word() {
    if (line.empty()) throw Failure("The command is not complete");
    return std::string(TakeWord(line));
}

double Request::Number() { return ParseNumber(Word()); }

std::string RunCommand(Session& session, std::string_view line) {
    Request request{session, Trimmed(line)};
    const std::string name = request.Word();
    for (const std::span<const Command> commands : {std::span<const Command>(gameCommands), ScreenCommands()}) {
        const auto command = std::ranges::find(commands, name, &Command::name);
        if (command == commands.end()) continue;
        // Held in a local until the handler has run, since `expect-no-service` still needs the
        // older count.
        const std::size_t journalBefore = session.GetServices().JournalNoted();
        command->run(request);
        session.ThrowUnexpectedErrors();
        // Reached only on success, so a failed command leaves the mark where it was.
        session.journalBeforeLastCommand = journalBefore;
        return Dump(request.answer);
    }
    throw Failure("There is no command " + name);
}

// The whole text must be a number, so `12px` fails. The bound is a negated `<` so that NaN, for
// which the comparison is false, is rejected too. What passes also fits an int, which the cast in
// `monkey` relies on.
double ParseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) < 2e9)) {
        throw Failure(fmt::format("'{}' is not a usable number", text));
    }
    return number;
}

Vec2 ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) throw Failure("A size is written like 1280x720");
    auto side = [](std::string_view digits) {
        // Each side is rounded and clamped on its own: `10x9000` becomes 64 by 8192.
        return Clamp(std::round(static_cast<float>(ParseNumber(digits))), 64, 8192);
    };
    return {side(text.substr(0, cross)), side(text.substr(cross + 1))};
}

// The load matters to `SaveRecord` too, which writes nothing for a record without a company name.
void SetMember(std::string_view nameAndValue) {
    // The menu may not have read the company yet.
    if (Record().savedCompanyName.IsNull() && Prefs().Holds<std::string>(savedLevelKey))
        LoadCompany(Prefs().GetString(savedLevelKey));
    const std::string_view name = TakeWord(nameAndValue);
    if (!SetMemberFromText(Record(), name, nameAndValue))
        throw Failure(fmt::format("Cannot set {} to {}", name, nameAndValue));
}

void SaveRecord() {
    if (!Record().savedCompanyName.IsNull()) SerializationManager::Save(Record().savedCompanyName.Text(), Record());
}

}  // namespace wm::playtest
