/*
 * Updates the unit cost held by Game and judges prices against it. Summing and charging are
 * separate, so a share can change without costing coins.
 */
#include "design/workshop/UnitCost.h"

#include "core/money/Game.h"

namespace wm {
namespace {

constexpr float plainestUnitCost = 1050;
constexpr double highestFairMarkup = 2.5;

}  // namespace

void ResumUnitCost() {
    Game::Instance->AddCostCoins2();
    Game::Instance->UpdateUI();
}

void ChargeUnitCost() {
    Game::Instance->UpdateTotalCoins();
    Game::Instance->UpdateUI();
}

void SetCostShare(CostShare share, int cost) {
    (*Game::Instance).*share = static_cast<float>(cost);
    ResumUnitCost();
}

void SetCostShareAndCharge(CostShare share, int cost) {
    SetCostShare(share, cost);
    ChargeUnitCost();
}

float AverageUnitCost(int moneySpent, int bikesMade) {
    // Also avoids a division by zero.
    if (moneySpent <= 0 || bikesMade <= 0) return plainestUnitCost;
    return static_cast<float>(moneySpent) / static_cast<float>(bikesMade);
}

// At a unit cost of 1,000, a price of 2,500 still passes; 2,501 does not.
bool IsPriceTooHigh(float price, float unitCost) { return price > highestFairMarkup * unitCost; }

}  // namespace wm
