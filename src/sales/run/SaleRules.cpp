/*
 * Works out what a batch of bikes brings in, from the copies sold to tax, fans and hearts.
 * SettleSale goes in a fixed order: demand gives the copies sold, these give the turnover, and the
 * turnover gives the tax and the profit. New players get fixed or raised sales in place of what
 * demand alone would give. Only fans and hearts involve chance; the money follows from the kind of
 * run and the market.
 */
#include "sales/run/SaleRules.h"

#include <algorithm>

#include "platform/formats/Numbers.h"
#include "platform/services/Random.h"

namespace wm {
namespace {

// `bonus` is added after the range is scaled, so 70 to 90 with a bonus of 30 pays 100 to 120.
// Presold runs draw from the range alone.
struct Hearts {
    int fewest, most;
    int bonus = 0;
};

struct RunTerms {
    float seconds;
    float demand = 1;
    // Shares of the batch that sell...
    float beforeLevel2 = 1;
    float inFirstLaps = 1;       // ...up to lap 3...
    float inMiddleLaps = 1;      // ...up to lap 8, when less than half would...
    float atWorst = 1;           // ...and at any time, when less than a tenth would.
    float fewestFans, mostFans;  // For each bike; for a resale in all.
    Hearts fromLevel3, belowLevel3;
};

// clang-format off
constexpr RunTerms runTerms[runKindCount] = {
    {120, 1,     0.8f,  0.75f, 0.4f, 0.1f,  0.7f, 0.9f,  {30, 60},   {30, 60}},
    {60,  1.2f,  0.85f, 0.8f,  0.5f, 0.13f, 0.7f, 0.8f,  {30, 90},   {70, 90, 30}},
    {30,  1.35f, 0.9f,  0.85f, 0.6f, 0.15f, 0.7f, 0.8f,  {40, 110},  {80, 100, 50}},
    {9,   1.5f,  0.95f, 0.9f,  0.7f, 0.18f, 0.8f, 0.95f, {150, 230}, {180, 230, 50}},
    {9,   1,     1,     1,     1,    1,     0.7f, 0.9f,  {70, 99},   {70, 99}},
    {20,  1,     1,     1,     1,    1,     75,   154,   {35, 64},   {35, 64}},
};
// clang-format on

constexpr int lastFirstLap = 3, lastMiddleLap = 8;
/// A batch smaller than this always sells out.
constexpr float rareBatch = 50;

// The kind is the index, so the rows of the table must stay in the order of RunKind.
const RunTerms& TermsOf(RunKind kind) { return runTerms[static_cast<int>(kind)]; }

/// The whole batch has a buyer from the start.
bool IsPresold(RunKind kind) { return kind == RunKind::Contract || kind == RunKind::Resale; }

// The batch caps demand before the news counts: if 108 of 100 bikes are wanted, news of 0.5 leaves
// 50, not 54. News above 1 can pass the batch again, which CopiesSold cuts back. With both stores,
// only the big one's boost applies.
float Demand(const RunTerms& terms, const Market& market) {
    float sold = market.made * market.rating * market.salePotential * terms.demand;
    sold *= market.hasBigStore ? bigStoreBoost : market.hasSmallStore ? smallStoreBoost : 1;
    return std::min(sold, market.made) * market.newsFactor.value_or(1);
}

// Until level 2, and then up to lap 3, `sold` is ignored, so rating, stores and news change
// nothing. On laps 4 to 8 it is raised by half first: in a normal run, 20 of 100 become 30, which
// is under half and so turns into 40.
float WithBeginnersLuck(float sold, const RunTerms& terms, const Market& market) {
    if (!market.isLevel2) return market.made * terms.beforeLevel2;
    if (market.lap <= lastFirstLap) return market.made * terms.inFirstLaps;
    if (market.lap > lastMiddleLap) return sold;
    sold = std::min(sold * 1.5f, market.made);
    if (market.salePotential <= 0.2f) sold *= terms.inMiddleLaps;
    return sold < market.made * 0.5f ? market.made * terms.inMiddleLaps : sold;
}

// Adding one to `most` counts on Range leaving out its upper end for whole numbers.
float DrawWhole(Random& random, int fewest, int most) { return static_cast<float>(random.Range(fewest, most + 1)); }

}  // namespace

float RunSeconds(RunKind kind) { return TermsOf(kind).seconds; }

float DemandFactor(RunKind kind) { return TermsOf(kind).demand; }

float CopiesSold(RunKind kind, const Market& market) {
    if (IsPresold(kind) || market.made < rareBatch) return market.made;
    const RunTerms& terms = TermsOf(kind);
    const float sold = WithBeginnersLuck(Demand(terms, market), terms, market);
    return sold < market.made * 0.1f ? market.made * terms.atWorst : std::min(sold, market.made);
}

// The size of the batch picks one rate for the whole gain: a gain of 6000 costs 600 with 3000
// bikes and 1800 with 3001.
float SalesTax(float turnover, float productionCost, float batch) {
    const float rate = batch <= 3000 ? 0.1f : batch <= 9000 ? 0.3f : 0.5f;
    return turnover > productionCost ? (turnover - productionCost) * rate : 0;
}

int HeartsForSale(float made, float sold, int fewest, int most) {
    const int batch = RoundToInt(made);
    // Also keeps the division below from having a zero divisor.
    if (batch <= 0) return fewest;
    const float share = static_cast<float>(std::clamp(RoundToInt(sold), 0, batch)) / static_cast<float>(batch);
    return RoundToInt(static_cast<float>(fewest) + static_cast<float>(most - fewest) * share);
}

SaleResult SettleSale(RunKind kind, const Market& market, Random& random) {
    const RunTerms& terms = TermsOf(kind);
    const bool isResale = kind == RunKind::Resale;

    SaleResult result;
    result.sold = CopiesSold(kind, market);
    result.productionCost = isResale ? 0 : market.made * market.unitCost;
    result.turnover = result.sold * (isResale ? sellOutPrice : market.price);
    result.tax = SalesTax(result.turnover, result.productionCost, market.made);
    result.profit = result.turnover - result.productionCost - result.tax;

    // A campaign is seen by more than the buyers.
    const float audience = IsCampaign(kind) ? market.made : result.sold;
    // A resale draws its total directly, while other runs draw fans per bike and multiply.
    result.fans = isResale ? DrawWhole(random, RoundToInt(terms.fewestFans), RoundToInt(terms.mostFans))
                           : random.Range(terms.fewestFans, terms.mostFans) * audience;

    const Hearts& hearts = market.isLevel3 ? terms.fromLevel3 : terms.belowLevel3;
    result.hearts = IsPresold(kind)
        ? DrawWhole(random, hearts.fewest, hearts.most)
        : static_cast<float>(HeartsForSale(market.made, result.sold, hearts.fewest, hearts.most) + hearts.bonus);
    return result;
}

}  // namespace wm
