#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "expansion/rockets/RocketItemData.h"
#include "platform/scene/Color.h"

namespace wm {

class Random;

enum class RocketPart { FirstStage, SecondStage, Engine, Wings, Payload };

constexpr std::size_t IndexOf(RocketPart part) { return static_cast<std::size_t>(part); }

/// The parts in the order in which the lab walks through them.
inline constexpr std::array rocketParts{
    RocketPart::FirstStage, RocketPart::SecondStage, RocketPart::Engine, RocketPart::Wings, RocketPart::Payload};
/// The parts that are drawn, in the order of the colour view's tabs.
inline constexpr std::array hullParts{
    RocketPart::FirstStage, RocketPart::SecondStage, RocketPart::Wings, RocketPart::Payload};

/// The figures at which the bars of the lab and the launch chooser are full.
inline constexpr float fullPayload = 100, fullAltitude = 1000, fullReusability = 10;

inline constexpr const char* unnamedModel = "My Model Name";

std::string_view PartName(RocketPart part);
/// The part that the model has `direction` (1 or -1) steps along; none past either end.
std::optional<RocketPart> NeighbourOf(const RocketIndex& model, RocketPart part, int direction);
ItemData& LevelsOf(RocketIndex& model, RocketPart part);
/// Only for one of `hullParts`.
HullPartData& HullOf(RocketIndex& model, RocketPart part);
const HullPartData& HullOf(const RocketIndex& model, RocketPart part);

/// Takes a model back to the drawing board. Its overall scale and its skin and font choices stay.
void ResetModel(RocketIndex& model);

float FlightsLeft(const RocketIndex& model);
bool CanFly(const RocketIndex& model);

/// Where a part stands and which level is on offer; at the top, that is the top level itself.
struct UpgradeOffer {
    int level = 0;
    int topLevel = 0;
    int nextLevel = 0;
    LevelsInfo terms;

    bool CanRise() const { return level < topLevel; }
};

UpgradeOffer OfferFor(const ItemData& levels);

/// Raises the part one level, spends the cards and adds the level's gains. The coins are the caller's business.
void ApplyUpgrade(RocketItemData& catalogue, RocketIndex& model, RocketPart part);

/// `part` of `whole` as a bar's fill; a whole of nothing is a full bar.
float FillOf(int part, int whole);

struct ReliabilityBand {
    Color fill;
    Color ink;
    bool isTop = false;
};

/// The lab and the launch chooser disagree on where the top band starts.
inline constexpr float labTopBand = 0.94f, chooserTopBand = 0.97f;

ReliabilityBand BandOf(float reliability, float topBandAbove);
int ReliabilityPercent(float reliability);

/// Doomed up to 0.65, certain from 0.95, and the toss of a coin in between.
bool SurvivesLaunch(float reliability, Random& luck);

/// The colours in which the rocket screens give their verdicts.
namespace verdict {
inline constexpr Color good = Rgb(0x4CD137), bad = Rgb(0xE84118), done = Rgb(0x00A8FF), idle = Rgb(0x7F8FA6);
}

/// The text inside a colour tag.
std::string Inked(Color ink, const std::string& text);

}  // namespace wm
