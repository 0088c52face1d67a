/*
 * Holds the fixed figures for desks and buildings and answers questions about them from the saved
 * record. Nothing here changes the record, so hiring and the staff panel can ask at any time.
 */
#include "management/staff/StaffRules.h"

#include <algorithm>
#include <array>

#include "core/record/SaveData.h"

namespace wm::staff {
namespace {

// The position in the table is the desk number, so reordering rows would give hired desks other
// people.
constexpr std::array<Desk, deskCount> desks{{
    {"", 0, 10},
    {"Tomas", 7'200, 7},
    {"Inez", 6'500, 6},
    {"Colette", 8'000, 8},
    {"Bruno", 8'500, 8},
    {"Amara", 12'000, 9},
    {"Walter", 18'000, 10},
    {"Sienna", 10'000, 8},
    {"Dex", 14'000, 9},
    {"Poppy", 7'500, 7},
    {"Moses", 7'200, 7},
    {"Angus", 6'500, 6},
    {"Lucia", 8'000, 7},
    {"Edith", 8'500, 8},
    {"Nico", 12'000, 9},
    {"Anton", 18'000, 10},
    {"Idris", 10'000, 8},
    {"Mei", 14'000, 9},
    {"Zuri", 7'500, 7},
    {"Finn", 9'500, 8},
    {"Samira", 12'500, 9},
}};

// In building order. Seats limit hiring; figures limit only what is drawn.
constexpr std::array<Workplace, buildingCount> workplaces{{
    {.seats = 4, .figures = 4, .unseen = 0},
    {.seats = 6, .figures = 6, .unseen = 0},
    {.seats = 9, .figures = 8, .unseen = 1},
    {.seats = 15, .figures = 10, .unseen = 0},
    {.seats = deskCount, .figures = 7, .unseen = 1},
}};

constexpr float loneRating = 10;

std::array<bool, buildingCount> Owned(const SaveData& record) {
    return {true, record.isOfficeUpdate, record.isMiniFactory, record.isMegaFactory, record.isGigaFactory};
}

}  // namespace

const Desk& DeskAt(int desk) { return desks.at(static_cast<std::size_t>(desk)); }

const Workplace& WorkplaceAt(int building) { return workplaces.at(static_cast<std::size_t>(building)); }

int HighestBuilding(const SaveData& record) {
    const auto owned = Owned(record);
    // Searches from the largest building down, so gaps do not matter: with buildings 0, 1 and 3
    // owned, the distance to rend is 4 and the result 3.
    return static_cast<int>(owned.rend() - std::find(owned.rbegin(), owned.rend(), true)) - 1;
}

// A full building blocks hiring only while its successor is not owned: four employees in the first
// office give 1. The last building has no successor, so it never gives an answer.
std::optional<int> BuildingNeededToHire(const SaveData& record) {
    const auto owned = Owned(record);
    for (std::size_t next = 1; next < owned.size(); ++next) {
        // A mini factory won as a prize makes the larger office needless.
        const bool hasMovedOn = owned[next] || (next == 1 && record.isMiniFactory);
        const bool isFull = record.employeeQuantity >= workplaces[next - 1].seats;
        if (owned[next - 1] && !hasMovedOn && isFull) return static_cast<int>(next);
    }
    return std::nullopt;
}

std::optional<int> FiguresShown(int building, int employees) {
    const Workplace& workplace = WorkplaceAt(building);
    if (employees < 0 || employees > workplace.seats) return std::nullopt;
    // With one unseen, 9 employees in building 2 show 8 figures, and none gives -1, raised to 0.
    // In building 3, 12 employees show 10.
    return std::clamp(employees - workplace.unseen, 0, workplace.figures);
}

float TeamRating(float sumOfDesks, int employees) {
    if (employees <= 0) return 0;
    return employees == 1 ? loneRating : sumOfDesks;
}

}  // namespace wm::staff
