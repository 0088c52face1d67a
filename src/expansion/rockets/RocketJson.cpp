/*
 * Turns the rocket catalogue into JSON text and back, and refuses a text that later code could not
 * use. VisitMembers holds the member names once; ToJson and FromJson both walk the records through
 * it, calling themselves for nested records and lists. FromJson checks the kind and range of
 * single values, then CheckModel checks how the values of a model fit together and fit its
 * pictures. Each failed check throws through Require, so ReadRocketJson returns either a complete
 * catalogue or none.
 */
#include "expansion/rockets/RocketJson.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "expansion/rockets/AvatarSprites.h"
#include "expansion/rockets/RocketRules.h"
#include "platform/formats/JsonNesting.h"

namespace wm {
namespace {

// Numbers stay 32-bit, so that 0.58 is written as 0.58.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr int indentation = 4;
constexpr std::size_t colorDigits = 6;

// Throws std::runtime_error with `fault` as its text. The text is built before the call, even when
// the check holds.
void Require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

// The field's name becomes the JSON key letter for letter. Renaming a field,
// defualtReliabilityIndex included, therefore makes files already written fail with "is missing".
#define MEMBER(name) visit(#name, record.name)

/// The one list of the file's members, in the file's order; it drives both writing and reading.
template <class Record, class Visit>
void VisitMembers(Record& record, Visit visit) {
    using Plain = std::remove_const_t<Record>;
    // Const is stripped above because writing passes const records and reading passes mutable
    // ones; both must reach the same branch. A new field has to be added to its branch, or it is
    // neither written nor read.
    if constexpr (std::same_as<Plain, RocketItemData>) {
        MEMBER(upgradeCardsCurrent);
        MEMBER(rocketIndex);
    } else if constexpr (std::same_as<Plain, RocketIndex>) {
        MEMBER(isInvested);
        MEMBER(isColorSet);
        MEMBER(isProduced);
        MEMBER(modelName);
        MEMBER(isReusable);
        MEMBER(isWingsExist);
        MEMBER(isSecondStageExist);
        MEMBER(investPriceCoins);
        MEMBER(investPriceHearts);
        MEMBER(defualtReliabilityIndex);
        MEMBER(defaultPayload);
        MEMBER(defaultReusability);
        MEMBER(defaultAltitude);
        MEMBER(defaultSpeed);
        MEMBER(currentReliabilityIndex);
        MEMBER(currentPayload);
        MEMBER(currentReusability);
        MEMBER(currentAltitude);
        MEMBER(currentSpeed);
        MEMBER(currentLaunch);
        MEMBER(rocketScale_XY);
        MEMBER(firstStageData);
        MEMBER(secondStageData);
        MEMBER(engineData);
        MEMBER(wingsData);
        MEMBER(payloadData);
        MEMBER(skeenData);
        MEMBER(fontData);
    } else if constexpr (std::derived_from<Plain, HullPartData>) {
        MEMBER(itemColor);
        // SecondStageData, WingsData and PayloadData are one and the same type, so only the first
        // stage has this extra member, placed between the colour and the scale.
        if constexpr (std::same_as<Plain, FirstStageData>) MEMBER(colorSlidersData);
        MEMBER(scaleSlidersData);
        MEMBER(itemData);
    } else if constexpr (std::same_as<Plain, EngineData>) {
        MEMBER(itemData);
    } else if constexpr (std::same_as<Plain, LiveryData>) {
        MEMBER(selectedItemIndex);
        MEMBER(itemColor);
        MEMBER(skeenFontData);
    } else if constexpr (std::same_as<Plain, ColorSlidersData>) {
        MEMBER(slider_H);
        MEMBER(slider_S);
        MEMBER(slider_V);
    } else if constexpr (std::same_as<Plain, ScaleSlidersData>) {
        MEMBER(slider_X);
        MEMBER(slider_Y);
    } else if constexpr (std::same_as<Plain, SkeenFontData>) {
        MEMBER(isUnlocked);
        MEMBER(skeenFontPrices);
    } else if constexpr (std::same_as<Plain, SkeenFontPrice>) {
        MEMBER(itemPrice);
    } else if constexpr (std::same_as<Plain, ItemData>) {
        MEMBER(unlockedLevel);
        MEMBER(levelsInfo);
    } else {
        // Stops the build when a record type without a list of its own ends up here.
        static_assert(std::same_as<Plain, LevelsInfo>);
        MEMBER(upgradeCostCoins);
        MEMBER(upgradeCardsNeeded);
        MEMBER(reliabilityIndex);
        MEMBER(reusability);
        MEMBER(payload);
        MEMBER(altitude);
        MEMBER(speed);
    }
}

#undef MEMBER

// Builds the JSON value for a number, text, list or record. The object type keeps the order of
// insertion, so the file follows the order of VisitMembers.
template <class Value>
Json ToJson(const Value& value) {
    // Text has to be caught before the test for begin(), which std::string would also pass and so
    // be written as a list of characters.
    if constexpr (std::is_arithmetic_v<Value> || std::same_as<Value, std::string>) {
        return value;
    } else if constexpr (requires { value.begin(); }) {
        Json list = Json::array();
        for (const auto& entry : value) list.push_back(ToJson(entry));
        return list;
    } else {
        Json object = Json::object();
        VisitMembers(value, [&](const char* name, const auto& member) { object[name] = ToJson(member); });
        return object;
    }
}

// No number in the catalogue is ever negative.
template <class Value>
void FromJson(const Json& json, const std::string& name, Value& value) {
    // The kinds are matched exactly: 1 does not pass for a flag, nor "1" for a number. The name is
    // carried along only for the fault message, and the entries of a list go by the name of their
    // list.
    if constexpr (std::same_as<Value, bool>) {
        Require(json.is_boolean(), name + " is not a flag");
        value = json.get<bool>();
    } else if constexpr (std::same_as<Value, int>) {
        // The parser stores whole numbers without a sign as unsigned, so 3 passes while -3 and 3.0
        // are refused.
        Require(json.is_number_unsigned(), name + " is not a count");
        // Compared in 64 bits before narrowing: 2147483647 still fits, 2147483648 is refused
        // instead of wrapping.
        Require(json.get<std::uint64_t>() <= std::numeric_limits<int>::max(), name + " is too large");
        value = json.get<int>();
    } else if constexpr (std::same_as<Value, float>) {
        Require(json.is_number(), name + " is not a number");
        value = json.get<float>();
        Require(std::isfinite(value) && value >= 0, name + " is out of range");
    } else if constexpr (std::same_as<Value, std::string>) {
        Require(json.is_string(), name + " is not a text");
        value = json.get<std::string>();
    } else if constexpr (requires { value.begin(); }) {
        Require(json.is_array(), name + " is not a list");
        // Entries are appended, so the list must be empty beforehand, as it is in the fresh
        // catalogue that ReadRocketJson fills.
        for (const Json& entry : json) FromJson(entry, name, value.emplace_back());
    } else {
        Require(json.is_object(), name + " is not a record");
        VisitMembers(value, [&](const std::string& memberName, auto& member) {
            // Must come before the lookup below, since operator[] on a const object requires the
            // key to exist. Keys in the file that VisitMembers does not name are ignored, and are
            // gone after the next write.
            Require(json.contains(memberName), memberName + " is missing");
            FromJson(json[memberName], memberName, member);
        });
    }
}

void CheckColor(const std::string& color) {
    Require(FromHex(color) && color.size() == colorDigits, "itemColor is not six hexadecimal digits");
}

// `choices` is the number of pictures for this kind of livery, so that each item on sale has its
// picture.
void CheckLivery(const LiveryData& livery, std::size_t choices) {
    CheckColor(livery.itemColor);
    Require(livery.skeenFontData.size() == choices, "skeenFontData has the wrong length");
    // FromJson has already refused negative numbers, so the upper end is enough. An empty list
    // fails too, as 0 < 0 is false: a model needs at least one skin and one font.
    Require(livery.selectedItemIndex < std::ssize(livery.skeenFontData), "selectedItemIndex is out of range");
}

// Takes the model as mutable only because LevelsOf asks for that; nothing is changed. Parts that
// the model does not have are checked like the others, so their data must be valid as well.
void CheckModel(RocketIndex& model, const RocketMainIndex& pictures) {
    for (const RocketPart part : rocketParts) {
        const ItemData& levels = LevelsOf(model, part);
        // A table of 5 levels allows 0 to 4. An empty table is refused, which OfferFor relies on
        // when it looks up a level.
        Require(levels.unlockedLevel < std::ssize(levels.levelsInfo), "unlockedLevel is out of range");
    }
    for (const RocketPart part : hullParts) {
        const HullPartData& hull = HullOf(model, part);
        CheckColor(hull.itemColor);
        Require(hull.scaleSlidersData.slider_X > 0 && hull.scaleSlidersData.slider_Y > 0, "a part has no size");
    }
    Require(model.rocketScale_XY > 0, "the rocket has no size");
    CheckLivery(model.skeenData, pictures.skeenSprites.skeenSprite.size());
    CheckLivery(model.fontData, pictures.fontNameAsset.fontAsset.size());
}

}  // namespace

std::string WriteRocketJson(const RocketItemData& catalogue) {
    // Letters outside ASCII are written as they are. Bytes that are not valid UTF-8, as a model
    // name might hold, are replaced instead of making dump throw.
    return ToJson(catalogue).dump(indentation, ' ', false, Json::error_handler_t::replace) + "\n";
}

RocketItemData ReadRocketJson(std::string_view text) {
    Require(IsShallowJson(text), "the text is nested too deeply");
    // With exceptions turned off, a syntax error yields a discarded value, which the next line
    // turns into this reader's own kind of error.
    const Json json = Json::parse(text, nullptr, false);
    Require(!json.is_discarded(), "the text is not JSON");

    RocketItemData catalogue;
    FromJson(json, "the catalogue", catalogue);

    const std::vector<RocketMainIndex>& pictures = RocketPictures().rocketMainIndex;
    // Models and pictures are paired by index, so the lengths must agree before the loop below
    // uses one index for both.
    Require(catalogue.rocketIndex.size() == pictures.size(), "rocketIndex has the wrong length");
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        CheckModel(catalogue.rocketIndex[index], pictures[index]);
    }
    return catalogue;
}

}  // namespace wm
