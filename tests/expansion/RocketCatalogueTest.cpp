/*
 * Checks the rocket file format and the rules for upgrades, the lab and launches, starting from
 * the shipped catalogue. Seed reads that asset anew on every call, so tests can alter their copy
 * freely. RaiseEverything takes the first model to the top level of all its parts, which gives the
 * round trip, reset and client tests a model far from its starting values. The remaining tests
 * feed hand-made values to single rules, mostly at their boundaries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "expansion/rockets/RocketJson.h"
#include "expansion/rockets/RocketRules.h"
#include "expansion/spaceport/LaunchClients.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"

namespace wm {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;

// value() throws if the asset cannot be read, so the test fails at once instead of running on an
// empty catalogue.
RocketItemData Seed() { return ReadRocketJson(ReadFile(AssetPath("catalogues/expansion/rockets.json")).value()); }

// Returns the keys in file order. This relies on the ordered JSON type, as the default one sorts
// its keys.
std::vector<std::string> Members(const Json& object) {
    std::vector<std::string> names;
    for (const auto& member : object.items()) names.push_back(member.key());
    return names;
}

void RaiseEverything(RocketItemData& catalogue) {
    // The model is a reference into the catalogue, so the upgrades change the caller's object.
    RocketIndex& model = catalogue.rocketIndex[0];
    for (const RocketPart part : rocketParts) {
        while (OfferFor(LevelsOf(model, part)).CanRise()) ApplyUpgrade(catalogue, model, part);
    }
}

TEST(RocketFile, ListsItsMembersInTheDeclaredOrder) {
    const Json file = Json::parse(WriteRocketJson(Seed()));
    const Json& model = file["rocketIndex"][0];
    EXPECT_THAT(Members(file), ElementsAre("upgradeCardsCurrent", "rocketIndex"));
    EXPECT_THAT(Members(model),
        ElementsAre("isInvested", "isColorSet", "isProduced", "modelName", "isReusable", "isWingsExist",
            "isSecondStageExist", "investPriceCoins", "investPriceHearts", "defualtReliabilityIndex", "defaultPayload",
            "defaultReusability", "defaultAltitude", "defaultSpeed", "currentReliabilityIndex", "currentPayload",
            "currentReusability", "currentAltitude", "currentSpeed", "currentLaunch", "rocketScale_XY",
            "firstStageData", "secondStageData", "engineData", "wingsData", "payloadData", "skeenData", "fontData"));
    EXPECT_THAT(
        Members(model["firstStageData"]), ElementsAre("itemColor", "colorSlidersData", "scaleSlidersData", "itemData"));
    EXPECT_THAT(Members(model["wingsData"]), ElementsAre("itemColor", "scaleSlidersData", "itemData"));
    EXPECT_THAT(Members(model["engineData"]["itemData"]["levelsInfo"][0]),
        ElementsAre("upgradeCostCoins", "upgradeCardsNeeded", "reliabilityIndex", "reusability", "payload", "altitude",
            "speed"));
    EXPECT_THAT(Members(model["fontData"]), ElementsAre("selectedItemIndex", "itemColor", "skeenFontData"));
}

TEST(RocketFile, ReadsBackWhatWasWritten) {
    RocketItemData catalogue = Seed();
    catalogue.upgradeCardsCurrent = 1000;
    RaiseEverything(catalogue);
    // Letters outside ASCII, quotes, angle brackets and a backslash test the escaping.
    catalogue.rocketIndex[0].modelName = "Зоря \"<b>\\";
    // Neither number has a short exact decimal form, so the comparison holds only if enough digits
    // are written.
    catalogue.rocketIndex[0].wingsData.scaleSlidersData = {1.0f / 3, 1.2999999f};
    EXPECT_EQ(ReadRocketJson(WriteRocketJson(catalogue)), catalogue);
}

TEST(RocketFile, RefusesWhatIsCutShortMistypedOrOutOfRange) {
    const std::string sound = WriteRocketJson(Seed());
    // Cuts the text at 0, 499, 998 and so on. The bound makes every cut lose at least three
    // characters, so more than a final line break is missing; adding 2 to the length avoids
    // unsigned underflow.
    for (std::size_t length = 0; length + 2 < sound.size(); length += 499) {
        EXPECT_THROW(ReadRocketJson(sound.substr(0, length)), std::runtime_error) << length;
    }
    // Pairs of a JSON pointer and a bad value, covering wrong types, numbers out of range,
    // malformed colours and empty lists. The empty pointer addresses the whole model, and
    // 3'000'000'000 does not fit a 32-bit int.
    const std::pair<const char*, Json> faults[] = {{"", 7}, {"/isProduced", 1}, {"/modelName", nullptr},
        {"/currentLaunch", -1}, {"/currentSpeed", 3'000'000'000}, {"/currentPayload", "8"}, {"/rocketScale_XY", 0},
        {"/wingsData/itemColor", "FFF"}, {"/fontData/itemColor", "GGGGGG"}, {"/skeenData/selectedItemIndex", 6},
        {"/fontData/skeenFontData", Json::array()}, {"/engineData/itemData/unlockedLevel", 5},
        {"/engineData/itemData/levelsInfo", Json::array()}, {"/payloadData/scaleSlidersData/slider_X", 0}};
    for (const auto& [member, value] : faults) {
        // Parses the sound text again for every fault, so that each one is tested alone.
        Json file = Json::parse(sound);
        file["rocketIndex"][0][Json::json_pointer(member)] = value;
        EXPECT_THROW(ReadRocketJson(file.dump()), std::runtime_error) << member;
    }
    EXPECT_THROW(ReadRocketJson(R"({"upgradeCardsCurrent": 0, "rocketIndex": []})"), std::runtime_error);
}

TEST(RocketCatalogue, TheSeedIsDoomedAndItsTopLevelServesEveryClient) {
    RocketItemData catalogue = Seed();
    RocketIndex& model = catalogue.rocketIndex[0];
    // At 0.65 or below no launch succeeds, as LaunchesAreDoomedEvenOrCertain shows.
    EXPECT_LE(model.currentReliabilityIndex, 0.65f);
    RaiseEverything(catalogue);
    EXPECT_EQ(model.currentReliabilityIndex, 0.99f);
    for (const LaunchClient& client : launchClients) EXPECT_TRUE(client.IsServedBy(model)) << client.companyName;
}

TEST(RocketCatalogue, AResetKeepsOnlyTheOverallScaleAndTheLiveryChoices) {
    RocketItemData catalogue = Seed();
    RocketIndex& model = catalogue.rocketIndex[0];
    model.rocketScale_XY = 0.8f;
    model.skeenData.selectedItemIndex = 3;
    model.fontData.itemColor = "123456";
    // Copied after the three choices and before the upgrades, so the final comparison demands that
    // those choices stay and everything else returns to its seed value.
    const RocketIndex kept = model;

    RaiseEverything(catalogue);
    model.isInvested = model.isColorSet = model.isProduced = model.skeenData.skeenFontData[3].isUnlocked = true;
    model.modelName = "Skylark";
    model.currentLaunch = 2;
    model.payloadData.itemColor = "FF0000";
    model.wingsData.scaleSlidersData = {0.7f, 1.2f};
    ResetModel(model);
    EXPECT_EQ(model, kept);
}

TEST(RocketRules, GainsThatAddUpToAThresholdReachIt) {
    RocketItemData catalogue = Seed();
    RocketIndex& model = catalogue.rocketIndex[0];
    // Thirty-eight levels allow 37 rises of 0.01, or 0.37 in all. Plain float addition can drift
    // over that many steps and end just under 0.95, where a launch is no longer certain.
    model.engineData.itemData.levelsInfo.assign(38, {.reliabilityIndex = 0.01f});
    for (int level = 1; level <= 37; ++level) ApplyUpgrade(catalogue, model, RocketPart::Engine);
    EXPECT_EQ(model.currentReliabilityIndex, 0.95f);
}

TEST(RocketRules, TheLabSkipsPartsThatAModelLacks) {
    // A model left at its defaults has no second stage and no wings, so the engine is next to both
    // the first stage and the payload. Stepping past either end gives nullopt.
    const RocketIndex bare;
    EXPECT_EQ(NeighbourOf(bare, RocketPart::FirstStage, 1), RocketPart::Engine);
    EXPECT_EQ(NeighbourOf(bare, RocketPart::Payload, -1), RocketPart::Engine);
    EXPECT_EQ(NeighbourOf(bare, RocketPart::Payload, 1), std::nullopt);
    EXPECT_EQ(NeighbourOf(bare, RocketPart::FirstStage, -1), std::nullopt);
}

TEST(RocketRules, ATableOfOneLevelIsAtItsTopWithFullBars) {
    const UpgradeOffer offer = OfferFor({.levelsInfo = {{}}});
    EXPECT_FALSE(offer.CanRise());
    // With nothing left to raise, the bar must read full and not empty.
    EXPECT_EQ(FillOf(offer.level, offer.topLevel), 1);
    EXPECT_EQ(FillOf(1, 4), 0.25f);
}

TEST(RocketRules, AReliabilityOnABoundaryFallsIntoTheLowerBand) {
    // The two top bands start at different values: 0.95 already gets the top colour in the lab,
    // while 0.97 does not yet in the chooser.
    const std::tuple<float, float, const char*> bands[] = {{0.5f, labTopBand, "E84118"}, {0.65f, labTopBand, "FB7831"},
        {0.91f, labTopBand, "FBC531"}, {0.94f, labTopBand, "4CD137"}, {0.95f, labTopBand, "00A8FF"},
        {0.97f, chooserTopBand, "4CD137"}, {1.2f, chooserTopBand, "00A8FF"}};
    for (const auto& [reliability, top, ink] : bands)
        EXPECT_EQ(ToHex(BandOf(reliability, top).ink), ink) << reliability;
}

TEST(RocketRules, LaunchesAreDoomedEvenOrCertain) {
    const auto successes = [](float reliability) {
        // The fixed seed makes every run draw the same sequence.
        Random luck(1);
        int count = 0;
        // The bool adds 0 or 1, so count is the number of successes.
        for (int launch = 0; launch < 1000; ++launch) count += SurvivesLaunch(reliability, luck);
        return count;
    };
    EXPECT_EQ(successes(0.65f), 0);
    // For 1000 even draws the standard deviation is about 16, so 60 leaves nearly four of them.
    EXPECT_NEAR(successes(0.66f), 500, 60);
    EXPECT_NEAR(successes(0.94f), 500, 60);
    EXPECT_EQ(successes(0.95f), 1000);
}

}  // namespace
}  // namespace wm
