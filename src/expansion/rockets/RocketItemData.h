#pragma once

#include <string>
#include <vector>

namespace wm {

/// One level of a part: what reaching it costs and what it adds to the rocket.
struct LevelsInfo {
    int upgradeCostCoins = 0;
    int upgradeCardsNeeded = 0;
    float reliabilityIndex = 0;
    float reusability = 0;
    float payload = 0;
    float altitude = 0;
    float speed = 0;

    bool operator==(const LevelsInfo&) const = default;
};

/// A part's level and its table of levels. Entry 0 is the starting level and is never bought.
struct ItemData {
    int unlockedLevel = 0;
    std::vector<LevelsInfo> levelsInfo;

    bool operator==(const ItemData&) const = default;
};

struct ColorSlidersData {
    float slider_H = 0;
    float slider_S = 0;
    float slider_V = 0;

    bool operator==(const ColorSlidersData&) const = default;
};

struct ScaleSlidersData {
    float slider_X = 0;
    float slider_Y = 0;

    bool operator==(const ScaleSlidersData&) const = default;
};

/// A part that can be seen from outside, and so can be painted and stretched.
struct HullPartData {
    std::string itemColor;
    ScaleSlidersData scaleSlidersData;
    ItemData itemData;

    bool operator==(const HullPartData&) const = default;
};

struct FirstStageData : HullPartData {
    ColorSlidersData colorSlidersData;

    bool operator==(const FirstStageData&) const = default;
};

using SecondStageData = HullPartData;
using WingsData = HullPartData;
using PayloadData = HullPartData;

struct EngineData {
    ItemData itemData;

    bool operator==(const EngineData&) const = default;
};

struct SkeenFontPrice {
    int itemPrice = 0;

    bool operator==(const SkeenFontPrice&) const = default;
};

/// One skin or font on sale.
struct SkeenFontData {
    bool isUnlocked = false;
    SkeenFontPrice skeenFontPrices;

    bool operator==(const SkeenFontData&) const = default;
};

/// The skins or the fonts of a model, with the one chosen and its colour.
struct LiveryData {
    int selectedItemIndex = 0;
    std::string itemColor;
    std::vector<SkeenFontData> skeenFontData;

    bool operator==(const LiveryData&) const = default;
};

using SkeenData = LiveryData;
using FontData = LiveryData;

/// One rocket model: its prices, its figures as delivered and as upgraded, and its looks.
struct RocketIndex {
    bool isInvested = false;
    bool isColorSet = false;
    bool isProduced = false;
    std::string modelName;
    bool isReusable = false;
    bool isWingsExist = false;
    bool isSecondStageExist = false;
    float investPriceCoins = 0;
    float investPriceHearts = 0;
    float defualtReliabilityIndex = 0;
    float defaultPayload = 0;
    float defaultReusability = 0;
    float defaultAltitude = 0;
    int defaultSpeed = 0;
    float currentReliabilityIndex = 0;  ///< 0 to 1
    float currentPayload = 0;           ///< tonnes
    float currentReusability = 0;       ///< flights
    float currentAltitude = 0;          ///< kilometres
    int currentSpeed = 0;
    int currentLaunch = 0;  ///< flights flown since production
    float rocketScale_XY = 0;
    FirstStageData firstStageData;
    SecondStageData secondStageData;
    EngineData engineData;
    WingsData wingsData;
    PayloadData payloadData;
    SkeenData skeenData;
    FontData fontData;

    bool operator==(const RocketIndex&) const = default;
};

/// The rocket catalogue. It lives in a file of its own, not in the company's save.
struct RocketItemData {
    int upgradeCardsCurrent = 0;  ///< one pool for every model
    std::vector<RocketIndex> rocketIndex;

    bool operator==(const RocketItemData&) const = default;
};

}  // namespace wm
