#include "playtest/Autoplay.h"

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "core/record/SaveDataFamilies.h"
#include "design/parts/PartCatalogue.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"

namespace wm::playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t stepsRemembered = 40;
constexpr int mostRepeats = 25;
/// Of the coins, what a batch leaves for the month's bills.
constexpr float coinsKeptBack = 0.1f;
/// Research is bought with no more than this share of the coins.
constexpr float researchShare = 0.3f;
constexpr int mostStaff = 20, staffPages = 6;
/// Time enough for any goal; a bot that passes none in this long has lost its way.
constexpr double hoursToAGoal = 6;
/// A look at the screen this often while nothing is to be done.
constexpr double idleSeconds = 0.5;
/// Longer than a sale, with nothing to answer and no goal to take up.
constexpr double longestIdle = 300;

class Bot;

/// Something the game shows that the bot knows how to answer: when `path` can be used, `act` is done.
struct Reaction {
    const char* path;
    void (Bot::*act)(const char* path);
};

/// Something to get done: when `isReached` holds it is a milestone; until then `pursue` works towards it from the
/// office at rest.
struct Goal {
    const char* name;
    bool (*isReached)(const SaveData& record);
    void (Bot::*pursue)();
    /// What must be usable for `pursue` to start.
    const char* from = "office/home";
};

class Bot {
public:
    explicit Bot(Session& session) : session_(session), start_(session.SecondsPlayed()) {}

    Json Play();

    // Reactions
    void Tap(const char* path) { Do(fmt::format("tap {}", path)); }
    void Tap(const std::string& path) { Tap(path.c_str()); }
    void Name(const char* field);
    void Research(const char* next);
    void Paint(const char* next);
    void Equip(const char* next);
    void Price(const char* slider);
    void Batch(const char* slider);
    void Hire(const char* close);

    // Pursuits
    void FoundCompany();
    void SellBike();
    void TakeFreeDream();
    void ReadBalance();

private:
    double Minutes() const { return (session_.SecondsPlayed() - start_) / 60 + skippedHours_ * 60; }
    void Do(const std::string& line);
    void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
    /// The sight of a control that a finger can use now, if it is there.
    static const Sight* Usable(const Survey& survey, std::string_view path);
    static bool CanUse(std::string_view path) { return Usable(Survey(), path) != nullptr; }
    /// Answers whatever the game shows. False when nothing called for an answer.
    bool React();
    bool IsAtRest() const { return CanUse("office/home"); }
    void Note(const Goal& goal);
    [[noreturn]] void Stuck(std::string_view what);

    Session& session_;
    double start_;
    double skippedHours_ = 0;
    int bikes_ = 0;
    std::size_t accessoriesChosen_ = 0;
    std::set<std::string, std::less<>> researchTried_;
    Json milestones_ = Json::array();
    std::deque<std::string> memory_;
    std::string lastAct_;
    /// A step that the last one has prepared, to be taken once nothing lies over it.
    std::string next_;
    int repeats_ = 0;
    double idle_ = 0;
};

bool IsFounded(const SaveData& record) { return !record.savedCompanyName.IsNull() && record.isIntro; }
bool HasSold(const SaveData& record) { return record.isLevel1; }
bool HasStaff(const SaveData& record) { return record.isLevel2; }

const Goal goals[] = {
    {"founded", IsFounded, &Bot::FoundCompany, "menu/new-game"},
    {"first sale", HasSold, &Bot::SellBike},
    {"first dream", [](const SaveData& r) { return r.isSmallDream0; }, &Bot::TakeFreeDream, "office/dreams/toggle"},
    {"balance read", [](const SaveData& r) { return r.isCheckBalance; }, &Bot::ReadBalance, "office/balance"},
    {"staff", HasStaff, &Bot::SellBike},
};

// In order of priority: what closes a message comes first, so that nothing lies over the rest.
const Reaction reactions[] = {
    {"secretary/catcher", &Bot::Tap},
    {"intro/next", &Bot::Tap},
    {"secretary-choice/sign", &Bot::Tap},
    {"naming/name", &Bot::Name},
    {"shape-0/buy", &Bot::Tap},
    {"frames/next", &Bot::Tap},
    {"parts/next", &Bot::Research},
    {"colors/next", &Bot::Paint},
    {"accessories/next", &Bot::Equip},
    {"price/slider", &Bot::Price},
    {"share/next", &Bot::Tap},
    {"finish/confirm", &Bot::Tap},
    {"review/continue", &Bot::Tap},
    {"batch/slider", &Bot::Batch},
    {"staff-notice/hire", &Bot::Tap},
    {"staff/close", &Bot::Hire},
    {"balance-drawer/close", &Bot::Tap},
    {"news-card/close", &Bot::Tap},
};

Json Bot::Play() {
    std::size_t passed = 0;
    double lastMilestone = Minutes();
    while (passed < std::size(goals)) {
        for (const Goal& goal : goals) {
            if (goal.isReached(Record()) &&
                std::ranges::none_of(milestones_, [&](const Json& m) { return m["name"] == goal.name; })) {
                Note(goal);
                ++passed;
                lastMilestone = Minutes();
            }
        }
        if (passed == std::size(goals)) break;
        if (Minutes() - lastMilestone > hoursToAGoal * 60) Stuck("no goal was reached for hours");
        if (React()) {
            idle_ = 0;
            continue;
        }
        const Goal& next = *std::ranges::find_if(goals, [](const Goal& goal) { return !goal.isReached(Record()); });
        if (CanUse(next.from)) {
            (this->*next.pursue)();
            idle_ = 0;
        } else {
            Wait(idleSeconds);
            if ((idle_ += idleSeconds) > longestIdle) Stuck(fmt::format("nothing to do towards {}", next.name));
        }
    }
    return milestones_;
}

void Bot::Note(const Goal& goal) {
    milestones_.push_back({{"name", goal.name}, {"minutes", std::round(Minutes() * 10) / 10},
        {"coins", static_cast<double>(Record().coinsCost)}});
}

void Bot::Do(const std::string& line) {
    if (line.starts_with("wait")) {
        // Waiting is how a sale is watched; only the same tap over and over is a sign of being lost.
    } else if (!memory_.empty() && line == lastAct_) {
        if (++repeats_ == mostRepeats) Stuck("the same step does nothing");
    } else {
        lastAct_ = line, repeats_ = 0;
    }
    memory_.push_back(line);
    if (memory_.size() > stepsRemembered) memory_.pop_front();
    try {
        session_.Do(line);
    } catch (const Failure& failure) {
        Stuck(failure.what());
    }
}

void Bot::Stuck(std::string_view what) {
    std::vector<std::string> usable;
    const Survey survey;
    for (const Sight& sight : survey.Sights()) {
        if (sight.IsUsable()) usable.push_back(sight.path);
    }
    throw Failure(fmt::format("Stuck after {} at {:.1f} minutes: {}; usable are: {}; the last steps: {}",
        milestones_.empty() ? "the menu" : milestones_.back()["name"].get<std::string>(), Minutes(), what,
        fmt::join(usable, " "), fmt::join(memory_, "; ")));
}

const Sight* Bot::Usable(const Survey& survey, std::string_view path) {
    const Sight* sight = nullptr;
    try {
        sight = survey.Find(path);
    } catch (const Failure&) {
        return nullptr;
    }
    return sight != nullptr && sight->IsUsable() && !sight->IsSettling() ? sight : nullptr;
}

bool Bot::React() {
    const Survey survey;
    if (!next_.empty() && Usable(survey, next_) != nullptr && Usable(survey, "secretary/catcher") == nullptr) {
        Tap(std::exchange(next_, {}));
        return true;
    }
    for (const Reaction& reaction : reactions) {
        if (Usable(survey, reaction.path) == nullptr) continue;
        (this->*reaction.act)(reaction.path);
        Wait(0.1);
        return true;
    }
    return false;
}

void Bot::Name(const char* field) {
    Tap(field);
    Do(fmt::format("type {} {}", "Moor", ++bikes_));
    Do("tap naming/apply");
    accessoriesChosen_ = 0;
    researchTried_.clear();
}

/// The cheapest tier or feature not yet researched, with its tab and its card.
struct Research {
    PartKind kind;
    int index;
    std::string tab, card;
};

std::optional<Research> CheapestResearch() {
    std::optional<Research> cheapest;
    for (const PartKind kind : {PartKind::Frame, PartKind::Battery, PartKind::Engine, PartKind::Feature}) {
        const bool isFeature = kind == PartKind::Feature;
        for (int index = 1; index < std::ssize(Parts(kind)); ++index) {
            if (IsResearched(kind, index)) continue;
            if (!cheapest || Parts(kind)[index].coins < Parts(cheapest->kind)[cheapest->index].coins) {
                const std::string name(KindName(kind));
                cheapest = Research{kind, index, isFeature ? "features" : name,
                    isFeature ? fmt::format("feature-list/feature-{}", index)
                              : fmt::format("{}-list/tier-{}", name, index)};
            }
            if (!isFeature) break;
        }
    }
    return cheapest;
}

void Bot::Research(const char* next) {
    const auto research = CheapestResearch();
    if (research && !researchTried_.contains(research->card)) {
        const PartInfo& part = Parts(research->kind)[research->index];
        const SaveData& record = Record();
        if (record.coinsCost * researchShare >= part.coins && record.heartAmount >= part.hearts) {
            researchTried_.insert(research->card);
            Tap("parts/" + research->tab);
            Do("press " + research->card);
            next_ = "description/action";
            return;
        }
    }
    Tap(next);
}

void Bot::Paint(const char* next) {
    Tap(fmt::format("frame-paint/pot-{}", bikes_ % 10));
    Tap(next);
}

void Bot::Equip(const char* next) {
    constexpr const char* groups[] = {"fork", "handlebar", "brakes", "saddle", "gears", "crankset", "pedals"};
    if (accessoriesChosen_ == std::size(groups)) return Tap(next);
    const char* group = groups[accessoriesChosen_++];
    Tap(fmt::format("accessories/{}", group));
    next_ = fmt::format("{}-list/item-0", group);
}

void Bot::Price(const char* slider) {
    const float unitCost = std::max(Record().bikeCost, 1.0f);
    const Survey survey;
    const auto* control = dynamic_cast<const Slider*>(Usable(survey, slider)->control);
    const float price = std::clamp(std::round(unitCost * 2 / 100) * 100, control->Min(), control->Max());
    Do(fmt::format("slide {} {}", slider, price));
    Do("press price/next");
}

/// The largest batch that a staff can build, as the staff notices tell it.
float StaffLimit(int staff) {
    constexpr std::pair<int, float> limits[] = {
        {1, 100}, {4, 5'000}, {6, 10'000}, {9, 20'000}, {15, 50'000}, {19, 100'000}};
    for (const auto& [upToStaff, batch] : limits) {
        if (staff <= upToStaff) return batch;
    }
    return std::numeric_limits<float>::infinity();
}

void Bot::Batch(const char* slider) {
    const SaveData& record = Record();
    const Survey survey;
    const auto* control = dynamic_cast<const Slider*>(Usable(survey, slider)->control);
    const float affordable = record.coinsCost * (1 - coinsKeptBack) / std::max(record.bikeCost, 1.0f);
    const float batch = std::clamp(
        std::floor(std::min(affordable, StaffLimit(record.employeeQuantity))), control->Min(), control->Max());
    Do(fmt::format("slide {} {}", slider, batch));
    Do("press batch/confirm");
}

/// As many as the coins can keep busy, and at least two, which mass production needs.
int StaffWanted(const SaveData& record) {
    const float batch = record.coinsCost * (1 - coinsKeptBack) / std::max(record.bikeCost, 1.0f);
    int staff = 3;
    while (staff < mostStaff && StaffLimit(staff) < batch) ++staff;
    return staff;
}

void Bot::Hire(const char* close) {
    for (int page = 0; Record().employeeQuantity < StaffWanted(Record()) && page < staffPages;) {
        const Survey survey;
        const Sight* desk = nullptr;
        for (int number = 1; desk == nullptr && number <= mostStaff; ++number) {
            desk = Usable(survey, fmt::format("desk-{}/hire", number));
        }
        if (desk != nullptr) {
            Tap(desk->path);
        } else if (Usable(survey, "staff/next") != nullptr) {
            Tap("staff/next"), ++page;
            Wait(0.5);
        } else {
            break;
        }
        // A full office offers a larger building, which the goals buy in their own time.
        if (CanUse("building-offer/exit")) {
            Tap("building-offer/exit");
            break;
        }
    }
    Tap(close);
}

void Bot::FoundCompany() {
    Do("press menu/new-game");
    Do("press founding/name");
    Do("type Moor Motors");
    Do("press founding/found");
    Do("wait-for intro/next");
}

void Bot::TakeFreeDream() {
    Tap("office/dreams/toggle");
    Do("press drawer/small-0");
    Do("press dream-card/buy");
}

void Bot::ReadBalance() { Tap("office/balance"); }

void Bot::SellBike() {
    Do("tap office/home");
    Do("press home-menu/new-bike");
}

}  // namespace

Json RunAutoplay(Session& session) { return Bot(session).Play(); }

}  // namespace wm::playtest
