/*
 * Holds the rules of the rocket business as free functions over the catalogue's records: which
 * parts a model has, what an upgrade costs and adds, and whether a launch succeeds. They keep no
 * state; what changes is the model or catalogue passed in. LevelsOf and HullOf map a part to its
 * record, and the upgrade and reset rules reach the parts through them. OfferFor works out the
 * next level without changing anything, and ApplyUpgrade then carries out that same offer.
 */
#include "expansion/rockets/RocketRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"

namespace wm {
namespace {

// Shared by BandOf and SurvivesLaunch, so that the colour of the second band ends exactly where a
// launch stops being hopeless.
constexpr float doomedUpTo = 0.65f, certainFrom = 0.95f;

// Only the second stage and the wings are optional; every model has the other parts.
bool Has(const RocketIndex& model, RocketPart part) {
    if (part == RocketPart::SecondStage) return model.isSecondStageExist;
    return part != RocketPart::Wings || model.isWingsExist;
}

/// Hundredths added as floats drift, and a rocket that shows 95 must not fall short of 0.95.
float AddReliability(float reliability, float gain) {
    // Rounds to four decimals. 0.94f + 0.01f comes to about 0.9499999974, which is rounded to 9500
    // steps and so becomes the same float as certainFrom.
    constexpr double steps = 10'000;
    return static_cast<float>(std::round((double{reliability} + gain) * steps) / steps);
}

}  // namespace

std::string_view PartName(RocketPart part) {
    // In the order of RocketPart, whose value is the index.
    constexpr std::array names{"First Stage", "Second Stage", "Engine", "Wings", "Payload"};
    return names.at(IndexOf(part));
}

std::optional<RocketPart> NeighbourOf(const RocketIndex& model, RocketPart part, int direction) {
    // Skips parts that the model lacks: without a second stage, a step of 1 from FirstStage (0)
    // passes 1 and returns Engine (2). The signed comparison lets -1 end the walk at the front.
    for (int at = static_cast<int>(part) + direction; at >= 0 && at < std::ssize(rocketParts); at += direction) {
        if (Has(model, rocketParts[at])) return rocketParts[at];
    }
    return std::nullopt;
}

ItemData& LevelsOf(RocketIndex& model, RocketPart part) {
    // The engine is picked out first because HullOf throws for it.
    return part == RocketPart::Engine ? model.engineData.itemData : HullOf(model, part).itemData;
}

HullPartData& HullOf(RocketIndex& model, RocketPart part) {
    // Casting const away is legal here, since the model came in as mutable.
    return const_cast<HullPartData&>(HullOf(std::as_const(model), part));
}

const HullPartData& HullOf(const RocketIndex& model, RocketPart part) {
    switch (part) {
        case RocketPart::FirstStage: return model.firstStageData;
        case RocketPart::SecondStage: return model.secondStageData;
        case RocketPart::Wings: return model.wingsData;
        case RocketPart::Payload: return model.payloadData;
        case RocketPart::Engine: break;
    }
    throw std::invalid_argument("the engine has no hull");
}

// Default figures and level tables stay, so the model can be built up again from level 0. The
// cards spent are not returned, as the pool belongs to the catalogue and not to the model.
void ResetModel(RocketIndex& model) {
    model.isInvested = model.isColorSet = model.isProduced = false;
    model.modelName.clear();
    model.currentReliabilityIndex = model.defualtReliabilityIndex;
    model.currentPayload = model.defaultPayload;
    model.currentReusability = model.defaultReusability;
    model.currentAltitude = model.defaultAltitude;
    model.currentSpeed = model.defaultSpeed;
    model.currentLaunch = 0;
    for (const RocketPart part : rocketParts) LevelsOf(model, part).unlockedLevel = 0;
    for (const RocketPart part : hullParts) {
        HullOf(model, part).itemColor = ToHex(color::white);
        HullOf(model, part).scaleSlidersData = {1, 1};
    }
    for (LiveryData* livery : {&model.skeenData, &model.fontData}) {
        for (SkeenFontData& item : livery->skeenFontData) item.isUnlocked = false;
    }
}

float FlightsLeft(const RocketIndex& model) {
    return model.currentReusability - static_cast<float>(model.currentLaunch);
}

bool CanFly(const RocketIndex& model) { return model.isProduced && FlightsLeft(model) > 0; }

UpgradeOffer OfferFor(const ItemData& levels) {
    const int top = static_cast<int>(levels.levelsInfo.size()) - 1;
    // With 5 entries the top is 4: level 2 is offered 3, and level 4 is offered 4 again. An empty
    // table gives -1, for which at() throws.
    const int next = std::min(levels.unlockedLevel + 1, top);
    return {levels.unlockedLevel, top, next, levels.levelsInfo.at(next)};
}

// The caller must first make sure that the offer can rise and that the cards suffice. At the top
// level the offer is that level itself, so its cards and gains would be counted a second time.
void ApplyUpgrade(RocketItemData& catalogue, RocketIndex& model, RocketPart part) {
    ItemData& levels = LevelsOf(model, part);
    const UpgradeOffer offer = OfferFor(levels);
    levels.unlockedLevel = offer.nextLevel;
    catalogue.upgradeCardsCurrent -= offer.terms.upgradeCardsNeeded;
    model.currentPayload += offer.terms.payload;
    model.currentReusability += offer.terms.reusability;
    model.currentAltitude += offer.terms.altitude;
    model.currentReliabilityIndex = AddReliability(model.currentReliabilityIndex, offer.terms.reliabilityIndex);
}

float FillOf(int part, int whole) { return whole == 0 ? 1 : static_cast<float>(part) / static_cast<float>(whole); }

// Upper limits belong to the lower band. A reliability of 0.95 is in the top band for the lab
// (above 0.94) but one band lower for the launch chooser (0.97).
ReliabilityBand BandOf(float reliability, float topBandAbove) {
    if (reliability <= 0.5f) return {Rgb(0xE84115), verdict::bad};
    if (reliability <= doomedUpTo) return {Rgb(0xFB7831), Rgb(0xFB7831)};
    if (reliability <= 0.91f) return {Rgb(0xFBC531), Rgb(0xFBC531)};
    if (reliability <= topBandAbove) return {verdict::good, verdict::good};
    return {verdict::done, verdict::done, true};
}

int ReliabilityPercent(float reliability) { return RoundToInt(reliability * 100); }

bool SurvivesLaunch(float reliability, Random& luck) {
    if (reliability <= doomedUpTo) return false;
    // Luck is drawn only between the two limits, so a certain or hopeless launch takes no number
    // from the generator.
    return reliability >= certainFrom || luck.Range(1, 3) == 2;
}

std::string Inked(Color ink, const std::string& text) { return "<color=#" + ToHex(ink) + ">" + text + "</color>"; }

}  // namespace wm
