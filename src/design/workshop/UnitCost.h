#pragma once

#include "core/money/PartCosts.h"

namespace wm {

using CostShare = float PartCosts::*;

/// Sums the shares of the unit cost and redraws it.
void ResumUnitCost();
/// Changes one share, then sums and redraws.
void SetCostShare(CostShare share, int cost);
/// The same, and takes the new sum from the coins without saving.
void SetCostShareAndCharge(CostShare share, int cost);

/// What one bike of a past model cost to make. A model of which none was made costs as much as the plainest bike.
float AverageUnitCost(int moneySpent, int bikesMade);
/// Whether the secretary questions a price.
bool IsPriceTooHigh(float price, float unitCost);

}  // namespace wm
