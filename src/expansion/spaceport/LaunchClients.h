#pragma once

#include <array>

namespace wm {

struct RocketIndex;

/// A company with cargo for orbit, and the least it asks of a rocket.
struct LaunchClient {
    const char* companyName;
    const char* logoSprite;
    float relaibilityIndex;  ///< Percent.
    float payloadIndex;      ///< Tonnes.
    float altitude;          ///< Kilometres.
    int pricePerKg;

    float Budget() const { return payloadIndex * static_cast<float>(pricePerKg) * 1000; }
    bool IsServedBy(const RocketIndex& model) const;
};

/// The player's own satellite company, which is paid in satellites as well as in coins.
inline constexpr int satelliteClient = 0;
inline constexpr int satellitesPerLaunch = 100;

inline constexpr std::array<LaunchClient, 4> launchClients{{
    {"My Sky-Net", "expansion/client-0", 70, 15, 300, 2'000},
    {"Drizzlewatch", "expansion/client-1", 80, 30, 450, 3'000},
    {"Farglass Observatory", "expansion/client-2", 90, 55, 700, 4'000},
    {"Moonmoth Minerals", "expansion/client-3", 96, 90, 950, 5'000},
}};

}  // namespace wm
