#pragma once

#include "core/money/PartCosts.h"

namespace wm {

using CostShare = float PartCosts::*;

/// Sums the shares of the unit cost and redraws it.
void ResumUnitCost();
/// Takes the unit cost from the coins and redraws, without saving.
void ChargeUnitCost();
/// Changes one share, then sums and redraws.
void SetCostShare(CostShare share, int cost);
/// The same, and charges the new sum.
void SetCostShareAndCharge(CostShare share, int cost);

/// What one bike of a past model cost to make. A model of which none was made costs as much as the plainest bike.
float AverageUnitCost(int moneySpent, int bikesMade);
/// Whether the secretary questions a price.
bool IsPriceTooHigh(float price, float unitCost);

}  // namespace wm
