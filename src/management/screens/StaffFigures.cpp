/*
 * Draws the staff of a building as animated figures on a scenery of fixed size that is scaled to
 * fit. A table gives the standing places in the five buildings, and each place becomes a worker
 * made of body, head and arm pictures. The workers start hidden and are filed in EmployeesManager,
 * which decides how many of them to show.
 */
#include <cmath>
#include <span>

#include "kit/Kit.h"
#include "management/screens/ManagementScreens.h"
#include "management/staff/EmployeesManager.h"

namespace wm {
namespace {

constexpr Vec2 scenery{1600, 720};
constexpr Vec2 figureSize{200, 300};
// Pivots as shares of the figure's width and height, so that the head and the arm turn about their
// joints and not about the picture's centre.
constexpr Vec2 neck{0.5f, 0.713f}, shoulder{0.62f, 0.647f};

/// Where a figure's feet stand, from the scenery's top left as in its drawing. A negative scale faces left.
struct Spot {
    float x, y, scale;
};

// The order counts: EmployeesManager shows places from the front of the list, so two visible
// figures stand on the first two spots.
constexpr Spot office[] = {{575, 668, 0.9f}, {870, 676, -0.9f}, {720, 696, 0.94f}, {420, 690, 0.94f}};
constexpr Spot studio[] = {{560, 660, 0.88f}, {1010, 664, -0.88f}, {790, 656, 0.87f}, {420, 690, 0.94f},
    {675, 700, 0.95f}, {900, 702, -0.95f}};
constexpr Spot miniFactory[] = {{620, 632, 0.7f}, {980, 632, -0.7f}, {420, 636, 0.7f}, {1180, 636, -0.7f},
    {800, 640, 0.72f}, {520, 696, 0.8f}, {890, 700, -0.8f}, {710, 702, 0.8f}};
constexpr Spot megaFactory[] = {{640, 640, 0.62f}, {960, 640, -0.62f}, {430, 640, 0.62f}, {1170, 640, -0.62f},
    {440, 312, 0.42f}, {1160, 312, -0.42f}, {800, 650, 0.64f}, {560, 312, 0.42f}, {535, 698, 0.7f}, {1065, 698, -0.7f}};
constexpr Spot gigaFactory[] = {{690, 668, 0.62f}, {915, 668, -0.62f}, {580, 690, 0.65f}, {1030, 690, -0.65f},
    {800, 696, 0.66f}, {470, 660, 0.6f}, {365, 690, 0.65f}};
constexpr std::array<std::span<const Spot>, staff::buildingCount> spots{
    office, studio, miniFactory, megaFactory, gigaFactory};

View Worker(int place, const Spot& spot) {
    const std::string picture = "management/figure-" + std::to_string(place + 1);
    // Everyone keeps a rhythm of their own.
    const float shift = 1.7f * static_cast<float>(place);
    const float pace = 3.2f + 0.6f * static_cast<float>(place % 3);
    // The magnitude sets the size and the sign mirrors the figure: -0.9 gives 180 by 270 with a
    // horizontal scale of -1. A scale of 0 would divide by zero.
    const float scale = std::abs(spot.scale);
    return Stack(Picture(picture + "-body").Fill(),
        Picture(picture + "-head").Fill().Pivot(neck).Animated([=](Node& head, float time) {
            head.SetRotation(3.5f * std::sin(1.3f * time + shift));
        }),
        Picture(picture + "-arm").Fill().Pivot(shoulder).Animated([=](Node& arm, float time) {
            // The arm rests while the slow sine is below -0.6 and swings its full 15 either way
            // while it is above 0.4.
            const float effort = Clamp01(0.6f + std::sin(0.7f * time + shift));
            arm.SetRotation(effort * 15 * std::sin(pace * time + shift));
        }))
        .Named("worker-" + std::to_string(place))
        .Size(figureSize * scale)
        .Scaled(spot.scale / scale, 1)
        .Pin(anchor::topLeft, {0.5f, 0.04f}, {spot.x, -spot.y})
        .Hidden();
}

}  // namespace

View StaffFigures(int building) {
    const auto at = static_cast<std::size_t>(building);
    // The checked at() throws for a building out of range, before the unchecked spots[at] is
    // reached.
    auto& figures = The<EmployeesManager>().employeeAvatars.at(at);
    return ScaledToFit(scenery, Each(spots[at].size(), [&](int place) {
        return Worker(place, spots[at][static_cast<std::size_t>(place)]).Into(figures);
    })).Fill();
}

}  // namespace wm
