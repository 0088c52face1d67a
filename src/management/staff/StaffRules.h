#pragma once

#include <optional>

namespace wm {
struct SaveData;
}

namespace wm::staff {

inline constexpr int deskCount = 21;
inline constexpr int secretaryDesk = 0;
/// Buildings count from 0, the first office, to 4, the giga factory.
inline constexpr int buildingCount = 5;

struct Desk {
    const char* name;
    float salary;
    float rating;
};

/// The secretary's desk has no name or salary of its own: they come with whoever is chosen.
const Desk& DeskAt(int desk);

struct Workplace {
    int seats;
    int figures;
    /// How many of the staff work out of sight.
    int unseen;
};

const Workplace& WorkplaceAt(int building);
int HighestBuilding(const SaveData& record);
/// The building that must be bought before anyone else is hired, if any.
std::optional<int> BuildingNeededToHire(const SaveData& record);
/// Nothing for a head count that the building cannot have.
std::optional<int> FiguresShown(int building, int employees);
float TeamRating(float sumOfDesks, int employees);

}  // namespace wm::staff
