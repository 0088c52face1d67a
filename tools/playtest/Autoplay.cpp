#include "playtest/Autoplay.h"

#include <fmt/format.h>

#include <cstdlib>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <variant>

#include "core/record/RecordSerializer.h"
#include "core/record/SaveDataFamilies.h"
#include "core/record/SaveDataFields.h"
#include "core/record/SerializationManager.h"
#include "design/parts/PartCatalogue.h"
#include "expansion/companies/CompanyRules.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/buildings/Premises.h"
#include "platform/services/Files.h"
#include "platform/ui/Slider.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"
#include "sales/contracts/Partners.h"

namespace wm::playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t stepsRemembered = 40;
constexpr int mostRepeats = 25;
/// Of the coins, what a batch leaves for the month's bills.
constexpr float coinsKeptBack = 0.1f;
/// With a full staff nothing but the coins bound a batch; the bot keeps to a size that a slider's value can be told.
constexpr float largestBatch = 1e9f;
/// Research is bought with no more than this share of the coins.
constexpr float researchShare = 0.3f;
constexpr int mostStaff = 20, staffPages = 6;
/// What a campaign on the internet takes, in hearts; it brings more.
constexpr float internetHearts = 100;
/// The dearest of the big dreams, as the drawer shows them.
constexpr float bigDreamCoins = 500'000'000;
/// Enough for every upgrade of the first model; the larger pack of cards in the offers, and its price.
constexpr int rocketCardsWanted = 340, rocketPartCount = 5;
constexpr float cardPackHearts = 1'000;
constexpr const char* cardPacks[] = {"offers/rockets-1", "offers/rockets-0"};
/// A box is done with once no card has been left to reveal for this long.
constexpr double boxSeconds = 3;
/// Land, a site, the model and its upgrades, and the fuel.
constexpr float rocketCoins = 450'000'000, rocketHearts = 1'500;
/// Time enough for any goal; a bot that passes none in this long has lost its way.
constexpr double hoursToAGoal = 6;
/// A look at the screen this often while nothing is to be done.
constexpr double idleSeconds = 0.5;
/// How long the rocket takes from its hangar to the pad.
constexpr double countdownSeconds = 60;
/// How long a control may take to be usable once the step before it has been taken.
constexpr double patience = 30, pollSeconds = 0.1;
/// How long to look out for something that may not come.
constexpr double shortPatience = 3;
/// Longer than a sale, with nothing to answer and no goal to take up.
constexpr double longestIdle = 300;

/// The first member that reading the company's file changes: what the game writes must come back as it was written.
std::optional<std::string> FirstMemberChangedByLoading() {
    const std::string path = SerializationManager::PathOf(Record().savedCompanyName.Text());
    if (!FileExists(path)) return std::nullopt;
    const std::unique_ptr<SaveData> loaded = SerializationManager::Load(path);
    if (!loaded) return "the whole record";
    const std::unique_ptr<SaveData> written = RecordSerializer().Deserialize(ReadFile(path).value_or(""));
    for (const SaveDataField& field : SaveDataFields()) {
        if (!std::visit([&](auto member) { return (*loaded).*member == (*written).*member; }, field.member)) {
            return std::string(field.name);
        }
    }
    return std::nullopt;
}

class Bot;

/// Launches whose client paid, as the bot saw them end.
int launchesPaid = 0;

/// Something the game shows that the bot knows how to answer: when `path` can be used, `act` is done.
struct Reaction {
    const char* path;
    void (Bot::*act)(const char* path);
    /// Only while this holds, if given.
    bool (*when)(const SaveData& record) = nullptr;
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
    explicit Bot(Session& session) : session_(session), start_(session.SecondsPlayed()) { launchesPaid = 0; }

    Json Play();

    // Reactions
    void Tap(const char* path) { Do(fmt::format("tap {}", path)); }
    void Tap(const std::string& path) { Tap(path.c_str()); }
    void Name(const char* field);
    /// Opens the offer to hurry, and takes it.
    void SpeedUp(const char* button) {
        Tap(button);
        Press("speed-up/free");
    }
    void Research(const char* next);
    void FitContract(const char* next);
    void Fit(PartKind kind, int tier);
    void Paint(const char* next);
    void Equip(const char* next);
    void Price(const char* slider);
    void Batch(const char* slider);
    void Hire(const char* close);
    /// The secretary shows the bank while the first prototype is made; no loan is needed.
    void SeeBank(const char* finance) {
        Tap(finance);
        Press("finance/bank");
        next_ = "bank-panel/not-now";
    }

    // Pursuits
    void StartGame();
    void SellBike();
    void TakeFreeDream();
    void MoveUp();
    void TakeContract();
    void LiveBigDream();
    void FoundCompanies();
    void FlyContract();
    void BuyRocketCards();
    void BuildSpaceport();
    void BuildRocket();
    void Promote(const char* button);
    void ReadBalance();

private:
    double Minutes() const { return (session_.SecondsPlayed() - start_) / 60 + skippedHours_ * 60; }
    void Do(const std::string& line);
    void Wait(double seconds) { Do(fmt::format("wait {}", seconds)); }
    /// Taps a control once it can be used, closing what the secretary says in between.
    void Press(const std::string& path, double seconds = patience);
    /// Plays until a control can be used, for a few seconds at most. False if it did not come.
    bool Comes(const std::string& path);
    /// Plays until a control can be used, likewise.
    void Await(const std::string& path, double seconds = patience);
    /// The sight of a control that a finger can use now, if it is there.
    static const Sight* Usable(const Survey& survey, std::string_view path);
    static bool CanUse(std::string_view path) { return Usable(Survey(), path) != nullptr; }
    /// Something is on screen, control or not.
    static bool Sees(std::string_view path);
    /// Answers whatever the game shows. False when nothing called for an answer.
    bool React();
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
    int hiredIn_ = -1;
};

bool IsFounded(const SaveData& record) { return !record.savedCompanyName.IsNull() && record.isIntro; }
bool HasSold(const SaveData& record) { return record.isLevel1; }
bool HasStaff(const SaveData& record) { return record.isLevel2; }
bool HasDelivered(const SaveData&) { return family::isPartnerClosedAndTimerOn.CountSet() > 0; }
bool IsAllResearched(const SaveData&);

const Goal goals[] = {
    {"founded", IsFounded, &Bot::StartGame, "menu/new-game"},
    {"first sale", HasSold, &Bot::SellBike},
    {"first dream", [](const SaveData& r) { return r.isSmallDream0; }, &Bot::TakeFreeDream, "office/dreams/toggle"},
    {"balance read", [](const SaveData& r) { return r.isCheckBalance; }, &Bot::ReadBalance, "office/balance"},
    {"staff", HasStaff, &Bot::SellBike},
    {"office upgrade", [](const SaveData& r) { return r.isOfficeUpdate; }, &Bot::MoveUp},
    {"mini factory", [](const SaveData& r) { return r.isMiniFactory; }, &Bot::MoveUp},
    {"every tier researched", IsAllResearched, &Bot::SellBike},
    {"mega factory", [](const SaveData& r) { return r.isMegaFactory; }, &Bot::MoveUp},
    {"supply contract", HasDelivered, &Bot::TakeContract},
    {"giga factory", [](const SaveData& r) { return r.isGigaFactory; }, &Bot::MoveUp},
    {"big dream", [](const SaveData&) { return family::isBigDreamBought.CountSet() > 0; }, &Bot::LiveBigDream},
    {"sharing company", [](const SaveData& r) { return r.isSharingCompanyName; }, &Bot::FoundCompanies},
    {"charging company", [](const SaveData& r) { return r.isChargerCompanyName; }, &Bot::FoundCompanies},
    {"rocket company", [](const SaveData& r) { return r.isRocketCompanyName; }, &Bot::FoundCompanies},
    {"satellite company", [](const SaveData& r) { return r.isSkyNetCompanyName; }, &Bot::FoundCompanies},
    {"paid rocket launch", [](const SaveData&) { return launchesPaid > 0; }, &Bot::FlyContract},
};

/// What may come up at any moment, and is closed to get on.
constexpr const char* interruptions[] = {"secretary/catcher", "rate/later", "news-card/close", "newspaper/close"};

// In order of priority: what closes a message comes first, so that nothing lies over the rest.
const Reaction reactions[] = {
    {"secretary/catcher", &Bot::Tap},
    {"intro/next", &Bot::Tap},
    {"secretary-choice/sign", &Bot::Tap},
    {"naming/name", &Bot::Name},
    {"shape-0/buy", &Bot::Tap},
    {"frames/next", &Bot::Tap},
    {"parts/next", &Bot::FitContract, [](const SaveData& r) { return r.isContractOn; }},
    {"parts/next", &Bot::Research},
    {"colors/next", &Bot::Paint},
    {"accessories/next", &Bot::Equip},
    {"checklist/handle", &Bot::Tap},
    {"price/slider", &Bot::Price},
    {"price/next", &Bot::Tap},
    {"share/next", &Bot::Tap},
    {"finish/confirm", &Bot::Tap},
    {"progress/finance", &Bot::SeeBank, [](const SaveData& r) { return !r.isBankTut; }},
    {"speed-up-prototype", &Bot::SpeedUp},
    {"speed-up/free", &Bot::Tap},
    {"invitation/skip", &Bot::Tap},
    {"review/fast", &Bot::Tap},
    {"review/continue", &Bot::Tap},
    {"batch/slider", &Bot::Batch},
    {"speed-up-production", &Bot::SpeedUp},
    {"secretary/start-selling", &Bot::Tap},
    {"office/promote", &Bot::Promote},
    {"dream-chooser/choose", &Bot::Tap},
    {"staff-notice/hire", &Bot::Tap},
    {"staff/close", &Bot::Hire},
    {"balance-drawer/close", &Bot::Tap},
    {"news-card/close", &Bot::Tap},
    {"newspaper/close", &Bot::Tap},
    {"rate/later", &Bot::Tap},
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
    if (const std::optional<std::string> member = FirstMemberChangedByLoading()) {
        Stuck(fmt::format("reading the save changes {}", *member));
    }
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
    if (std::getenv("AUTOPLAY_TRACE") != nullptr)
        fmt::print(stderr, "{:.1f} {} {} {}\n", Minutes(), Record().coinsCost, Record().heartAmount, line);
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

void Bot::Press(const std::string& path, double seconds) {
    Await(path, seconds);
    Tap(path);
}

void Bot::Await(const std::string& path, double seconds) {
    for (double waited = 0;; waited += pollSeconds) {
        const Survey survey;
        if (Usable(survey, path) != nullptr) return;
        for (const char* interruption : interruptions) {
            if (Usable(survey, interruption) != nullptr) Tap(interruption);
        }
        if (waited > seconds) Stuck(path + " cannot be used");
        Wait(pollSeconds);
    }
}

bool Bot::Comes(const std::string& path) {
    for (double waited = 0; waited < shortPatience; waited += pollSeconds) {
        if (CanUse(path)) return true;
        Wait(pollSeconds);
    }
    return false;
}

bool Bot::Sees(std::string_view path) {
    const Survey survey;
    try {
        const Sight* sight = survey.Find(path);
        return sight != nullptr && sight->IsOnScreen();
    } catch (const Failure&) {
        return true;
    }
}

bool Bot::React() {
    const Survey survey;
    if (!next_.empty() && Usable(survey, next_) != nullptr && Usable(survey, "secretary/catcher") == nullptr) {
        Tap(std::exchange(next_, {}));
        return true;
    }
    for (const Reaction& reaction : reactions) {
        if (reaction.when != nullptr && !reaction.when(Record())) continue;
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

std::optional<Research> CheapestResearch();

bool IsAllResearched(const SaveData&) { return !CheapestResearch(); }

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
    // A contract may have left lesser parts on the bench.
    for (const PartKind kind : tieredKinds) {
        int best = tierCount - 1;
        while (!IsResearched(kind, best)) --best;
        if (EquippedTier(kind) < best) Fit(kind, best);
    }
    const auto research = CheapestResearch();
    if (research && !researchTried_.contains(research->card)) {
        const PartInfo& part = Parts(research->kind)[research->index];
        const SaveData& record = Record();
        if (record.coinsCost * researchShare >= part.coins && record.heartAmount >= part.hearts) {
            researchTried_.insert(research->card);
            Tap("parts/" + research->tab);
            Wait(0.5);
            Press(research->card);
            Press("description/action");
            return;
        }
    }
    Tap(next);
}

void Bot::Fit(PartKind kind, int tier) {
    const std::string name(KindName(kind));
    Tap("parts/" + name);
    Wait(0.5);
    Press(fmt::format("{}-list/tier-{}", name, tier));
    Press("description/action");
    Wait(0.5);
}

/// A partner's bike has its tiers, no better and no worse.
void Bot::FitContract(const char* next) {
    if (const auto partner = RunningPartner(Record())) {
        for (const PartKind kind : tieredKinds) {
            const int wanted = partners[*partner].tiers[static_cast<int>(kind)];
            if (EquippedTier(kind) != wanted) Fit(kind, wanted);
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

/// Twice the unit cost: the dearest price at which buyers still call the bike good value.
void Bot::Price(const char* slider) {
    const float unitCost = std::max(Record().bikeCost, 1.0f);
    const Survey survey;
    const auto* control = dynamic_cast<const Slider*>(Usable(survey, slider)->control);
    const float price = std::clamp(std::round(unitCost * 2 / 100) * 100, control->Min(), control->Max());
    Do(fmt::format("slide {} {}", slider, price));
    Press("price/next");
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
    const float batch =
        std::clamp(std::floor(std::min({affordable, StaffLimit(record.employeeQuantity), largestBatch})),
            control->Min(), control->Max());
    Do(fmt::format("slide {} {}", slider, batch));
    Press("batch/confirm");
}

/// As many as the coins can keep busy, and at least the secretary and the two that mass production needs.
int StaffWanted(const SaveData& record) {
    const float batch = record.coinsCost * (1 - coinsKeptBack) / std::max(record.bikeCost, 1.0f);
    int staff = 3;
    while (staff < mostStaff && StaffLimit(staff) < batch) ++staff;
    return staff;
}

void Bot::Hire(const char* close) {
    Wait(1.5);
    for (int page = 0; page < staffPages && CanUse("staff/previous"); ++page) Tap("staff/previous"), Wait(0.5);
    for (int page = 0; Record().employeeQuantity < StaffWanted(Record()) && page < staffPages;) {
        const Survey survey;
        const Sight* desk = nullptr;
        for (int number = 1; desk == nullptr && number <= mostStaff; ++number) {
            desk = Usable(survey, fmt::format("desk-{}/hire", number));
        }
        if (desk != nullptr) {
            const int staff = Record().employeeQuantity;
            Tap(desk->path);
            if (Record().employeeQuantity == staff) {
                // A full office offers a larger building, which the goals buy in their own time.
                if (Comes("building-offer/exit")) Tap("building-offer/exit"), Wait(1);
                break;
            }
        } else if (Usable(survey, "staff/next") != nullptr) {
            Tap("staff/next"), ++page;
            Wait(1);
        } else {
            break;
        }
    }
    Tap(close);
    Wait(1);
}

void Bot::StartGame() {
    Press("menu/new-game");
    Press("founding/name");
    Do("type Moor Motors");
    Press("founding/found");
    Do("wait-for intro/next");
}

/// Coins and hearts that a purchase may take, leaving enough to go on selling.
bool Affords(float coins, float hearts) {
    const SaveData& record = Record();
    return record.coinsCost >= coins * 1.2f + 1'000'000 && record.heartAmount >= hearts;
}

void Bot::Promote(const char* button) {
    Tap(button);
    // The internet brings more hearts than it takes; the papers are the cheapest in coins.
    Press(Record().heartAmount >= internetHearts ? "marketing/internet" : "marketing/papers");
    Press("marketing/apply");
    Wait(0.5);
    if (CanUse("marketing/close")) Tap("marketing/close");
}

void Bot::MoveUp() {
    const auto building = std::ranges::find_if(buildings, [](const Building& b) { return !(Record().*b.isOwned); });
    if (!Affords(building->coins, building->hearts)) return SellBike();
    Tap("office/finance");
    Press("finance/buildings");
    Wait(2);
    const std::string buy = fmt::format("{}/buy", building->name);
    for (std::size_t page = 0; page < buildings.size() && !CanUse(buy); ++page) {
        Tap("buildings-panel/next");
        Wait(1);
    }
    Press(buy);
    Press("building-offer/buy");
    Wait(8);
    Press("buildings-panel/close");
    Press("finance/close");
}

void Bot::TakeContract() {
    Tap("office/home");
    Press("home-menu/contracts");
    Press("contract-home/supply");
    Wait(2.5);
    if (!CanUse("contracts/accept")) {
        Press("contracts/close");
        return SellBike();
    }
    Tap("contracts/accept");
    Press("naming/apply");
}

void Bot::LiveBigDream() {
    if (!Affords(bigDreamCoins, 0)) return SellBike();
    Tap("office/dreams/toggle");
    Press("drawer/big");
    Press("dream-card/buy");
    Wait(8);
}

void Bot::FoundCompanies() {
    if (!Affords(company::foundingCoins, company::foundingHearts)) return SellBike();
    Tap("office/finance");
    Press("finance/companies");
    Wait(2.5);
    constexpr std::pair<const char*, bool SaveData::*> companies[] = {{"sharing", &SaveData::isSharingCompanyName},
        {"charging", &SaveData::isChargerCompanyName}, {"rockets", &SaveData::isRocketCompanyName},
        {"satellites", &SaveData::isSkyNetCompanyName}};
    for (const auto& [page, exists] : companies) {
        if (!(Record().*exists)) {
            Press(fmt::format("{}/name", page));
            Do(fmt::format("type Moor {}", page));
            Press(fmt::format("{}/found", page));
            Press("question/yes");
            Wait(6);
            break;
        }
        Press("companies-panel/next");
        Wait(0.8);
    }
    Press("companies-panel/close");
    Wait(1);
    Press("finance/close");
    Wait(1);
}

int RocketCards() { return UpgradeItemsSystem::Instance->rocketItemsData.upgradeCardsCurrent; }

/// The first model, which the lab builds.
const RocketIndex& Rocket() { return UpgradeItemsSystem::Instance->rocketItemsData.rocketIndex.at(0); }

/// Cards for every upgrade of every part, bought in the offers for hearts; coins for the land, a site, the model, its
/// upgrades and its fuel.
void Bot::FlyContract() {
    if (!Rocket().isInvested && RocketCards() < rocketCardsWanted) {
        if (Record().heartAmount < cardPackHearts) return SellBike();
        return BuyRocketCards();
    }
    if (!Rocket().isProduced && !Affords(rocketCoins, rocketHearts)) return SellBike();
    Tap("office/rockets");
    Await("space-menu/launch");
    Wait(0.5);
    if (!Record().isStarBaseBuilded) BuildSpaceport();
    if (!Rocket().isProduced) BuildRocket();
    Press("space-menu/mail");
    Press("launch-contracts/client-0");
    Press("terms/sign");
    Wait(3);
    Press("space-menu/launch");
    Press("chooser/slot-0");
    Press("chosen/contract");
    Press("flight/refuel", countdownSeconds);
    Wait(27);
    for (double waited = 0; !Sees("delivered/text"); waited += pollSeconds) {
        // A rocket that is lost is built anew.
        if (Sees("flight/failed")) return Await("space-menu/launch", patience * 2);
        if (waited > patience * 2) Stuck("the rocket neither delivered nor failed");
        Wait(pollSeconds);
    }
    ++launchesPaid;
    Wait(6);
}

/// A pack of cards when one is on offer, else the largest box, opened card by card.
void Bot::BuyRocketCards() {
    Tap("office/finance");
    Press("finance/tab-offers");
    Wait(1);
    if (const auto pack = std::ranges::find_if(cardPacks, CanUse); pack != std::end(cardPacks)) {
        Tap(*pack);
        Wait(3);
    } else {
        Press("offers/box-3");
        Press("preview/buy");
        for (double waited = 0; waited < boxSeconds; waited += pollSeconds) {
            if (CanUse("reveal")) Tap("reveal"), waited = 0;
            Wait(pollSeconds);
        }
    }
    if (CanUse("finance/close")) Tap("finance/close");
    Wait(1);
}

void Bot::BuildSpaceport() {
    Press("space-menu/spaceport");
    Press("sites/site-0");
    // Without land the secretary sends the player to the map for some.
    Wait(1);
    if (CanUse("secretary/catcher")) {
        Tap("secretary/catcher");
        Wait(1.5);
        Press("map/country-6");
        Press("map/confirm");
        Wait(6);
        Press("sites/site-0");
    }
    Wait(10);
    Do("skip 0.04");
    skippedHours_ += 0.04;
    Wait(2);
}

void Bot::BuildRocket() {
    Press("space-menu/lab");
    Wait(1);
    Press("type/invest");
    Wait(5);
    Press("rocket-lab/next");
    Wait(0.5);
    Press("naming/name");
    Do("type Moor Lark");
    Press("rocket-lab/next");
    for (int part = 0; part < rocketPartCount; ++part) {
        Wait(0.5);
        while (CanUse("parts/upgrade")) {
            Tap("parts/upgrade");
            Press("confirm-upgrade/pay");
            Press("upgraded");
            Wait(0.3);
        }
        Press("rocket-lab/next");
    }
    // Skins and lettering, then the colours and scales as they come.
    for (int step = 0; step < 4; ++step) {
        Wait(0.5);
        if (CanUse("rocket-lab/buy")) Tap("rocket-lab/buy"), Wait(0.5);
        Press("rocket-lab/next");
    }
    Press("production/speed-up");
    Wait(3);
    Press("rocket-lab/next");
    Wait(1);
}

void Bot::TakeFreeDream() {
    Tap("office/dreams/toggle");
    Press("drawer/small-0");
    Press("dream-card/buy");
}

void Bot::ReadBalance() { Tap("office/balance"); }

/// Hires first when the staff holds the batches back; each building is tried once, for a full one offers the next,
/// which the goals buy in their own time.
void Bot::SellBike() {
    const SaveData& record = Record();
    const int building = family::isLevel.LastSet();
    Tap("office/home");
    // The doors spring up one after another.
    Await("home-menu/new-bike");
    Wait(0.5);
    if (record.employeeQuantity < StaffWanted(record) && hiredIn_ != building && CanUse("home-menu/staff")) {
        hiredIn_ = building;
        Tap("home-menu/staff");
        Hire("staff/close");
    }
    Press("home-menu/new-bike");
}

}  // namespace

Json RunAutoplay(Session& session) { return Bot(session).Play(); }

}  // namespace wm::playtest
