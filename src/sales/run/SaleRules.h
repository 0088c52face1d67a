#pragma once

#include <optional>

#include "sales/run/RunKind.h"

namespace wm {

/// What each store multiplies the copies sold by.
inline constexpr float smallStoreBoost = 1.15f, bigStoreBoost = 1.35f;

class Random;

/// Everything that decides how a batch sells.
struct Market {
    float made = 0;
    float unitCost = 0;
    float price = 0;
    float rating = 0;         ///< From 0 to 1.
    float salePotential = 0;  ///< Of the price's band.
    bool hasSmallStore = false;
    bool hasBigStore = false;
    std::optional<float> newsFactor;
    bool isLevel2 = false;
    bool isLevel3 = false;
    int lap = 0;  ///< Sales closed so far. The first nine get a helping hand.
};

struct SaleResult {
    float sold = 0;
    float productionCost = 0;
    float turnover = 0;
    float tax = 0;
    float profit = 0;
    float fans = 0;
    float hearts = 0;
};

/// What a bike from the stock fetches in a sell-out.
inline constexpr float sellOutPrice = 900;
inline constexpr float mostFans = 8.937e9f;

float RunSeconds(RunKind kind);
/// How many times as many bikes a run sells as a normal one.
float DemandFactor(RunKind kind);
float CopiesSold(RunKind kind, const Market& market);
/// Larger batches pay a higher rate on their gain. A loss pays nothing.
float SalesTax(float turnover, float productionCost, float batch);
/// From `fewest` to `most`, by the share of the batch that sold.
int HeartsForSale(float made, float sold, int fewest, int most);
SaleResult SettleSale(RunKind kind, const Market& market, Random& random);

}  // namespace wm
