/*
 * Composes the scenes of the buildings and stores from painted layers and moving parts. Each scene
 * is stacked from back to front: the view outside, what moves in it, the building itself, then the
 * work or the customers before it. Figures placed with a `crew` are entered in the `Workforce`,
 * where the caller can reach them. `BuildingScene` and `StoreScene` choose a scene by number and
 * scale the sheet to cover the space given.
 */
#include "office/buildings/screens/Scenery.h"

#include <array>

#include "kit/Theme.h"
#include "platform/ui/Layout.h"

namespace wm::scenery {
namespace {

constexpr int paints = 5;
constexpr Color pink = Rgb(0xFF7FC0);

View Belt(float y, float scale, int bikes, float speed) {
    return Passing({.name = "bike", .variants = paints, .count = bikes, .y = y, .scale = scale, .speed = speed});
}

View FirstOffice(Workforce& crew) {
    // The clouds and turbines lie between the outside and the office layer, so they show only
    // where the latter is open.
    return Stack(Layer("office-outside", {570, 138}), Clouds(205, 0.5f, 510, 1050), Turbine({892, 270}, 0.8f),
        Turbine({948, 288}, 0.6f), Layer("office"), Welder(crew, {334, 566}, 0.8f, 1),
        Mechanic(crew, {1078, 632}, 0.92f));
}

View Loft(Workforce& crew) {
    return Stack(Layer("studio-outside", {510, 120}),
        Passing({.name = "airship", .y = 235, .scale = 0.5f, .speed = 10, .left = 450, .right = 1150, .bob = 3}),
        Layer("studio"), Shimmer({1246, 222}, {320, 220}, theme::teal.light, 2.4f), Welder(crew, {1366, 596}, 0.8f, -1),
        Robot(crew, "white", {1160, 452}, 0.62f, 1), Mechanic(crew, {1160, 624}, 0.8f));
}

View MiniFactory(Workforce& crew) {
    return Stack(Layer("mini-factory-outside", {300, 140}), Clouds(195, 0.45f, 250, 1350), Turbine({740, 210}, 0.7f),
        Turbine({860, 224}, 0.55f), Turbine({1160, 206}, 0.75f), Layer("mini-factory"),
        Rotor("fan", {1420, 196}, 0.9f, 220), Belt(478, 0.56f, 7, 34), Robot(crew, "orange", {500, 410}, 0.8f, 1),
        Robot(crew, "orange", {1100, 410}, 0.8f, -1), Welder(crew, {330, 566}, 0.68f, 1),
        Mechanic(crew, {1350, 606}, 0.66f));
}

View MegaFactory(Workforce& crew) {
    // The robots stand in pairs about x = 800, 350 with 1250 and 540 with 1060, and the sign of
    // the last argument changes with the side.
    return Stack(Layer("mega-factory-outside", {0, 100}), Clouds(185, 0.5f), Layer("mega-factory"),
        Passing({.name = "frame", .variants = paints, .count = 10, .y = 196, .scale = 0.6f, .speed = -26}),
        Belt(512, 0.48f, 10, 42), Prop("paint-booth", {800, 456}), Robot(crew, "yellow", {350, 458}, 0.66f, 1),
        Robot(crew, "yellow", {540, 458}, 0.66f, 1), Robot(crew, "yellow", {1060, 458}, 0.66f, -1),
        Robot(crew, "yellow", {1250, 458}, 0.66f, -1), Mechanic(crew, {1330, 622}, 0.58f));
}

View GigaFactory(Workforce& crew) {
    // The belts give depth: further down the sheet they are larger and carry fewer bikes. 24 bikes
    // at 0.2, 15 at 0.31 and 10 at 0.46 keep the rows about equally full.
    return Stack(Layer("giga-factory-outside"),
        Passing({.name = "airship", .y = 200, .scale = 0.6f, .speed = 12, .bob = 4}), Layer("giga-factory"),
        Shimmer({800, 280}, {420, 420}, theme::teal.light, 2), Belt(418, 0.2f, 24, 22), Belt(466, 0.31f, 15, -32),
        Robot(crew, "white", {560, 436}, 0.4f, 1), Robot(crew, "white", {1040, 436}, 0.4f, -1),
        Belt(546, 0.46f, 10, 46), Robot(crew, "white", {330, 490}, 0.62f, 1),
        Robot(crew, "white", {730, 490}, 0.62f, 1), Robot(crew, "white", {1270, 490}, 0.62f, -1),
        Passing({.name = "drone", .count = 3, .y = 270, .scale = 0.6f, .speed = 70, .bob = 10}),
        Passing({.name = "drone", .count = 4, .y = 330, .scale = 0.36f, .speed = -44, .bob = 6}));
}

/// The better the store, the more of its customers ride home on their new bikes.
View Cyclists(int count) {
    // The upper row has one cyclist fewer and rides the other way, so the stall's 2 make 3 in all
    // and the flagship's 5 make 9.
    return Stack(
        Passing({.name = "cyclist", .variants = paints, .count = count - 1, .y = 660, .scale = 0.52f, .speed = -120}),
        Passing({.name = "cyclist", .variants = paints, .count = count, .y = 722, .scale = 0.62f, .speed = 165}));
}

View MarketStall() {
    return Stack(Layer("stall-outside"), Clouds(190, 0.9f), Turbine({1090, 310}, 1.3f), Turbine({1230, 340}, 1),
        Layer("stall"), Cyclists(2));
}

View HighStreetShop() { return Stack(Layer("shop-outside"), Clouds(140, 0.8f), Layer("shop"), Cyclists(3)); }

View Flagship() {
    return Stack(Layer("flagship-outside"),
        Passing({.name = "airship", .y = 190, .scale = 0.8f, .speed = -16, .bob = 5}), Layer("flagship"),
        Shimmer({800, 186}, {300, 260}, theme::teal.light, 1.8f), Shimmer({800, 430}, {420, 300}, pink, 3.1f),
        Cyclists(5));
}

}  // namespace

View BuildingScene(int building, Workforce& crew, View staff) {
    // The order sets the numbers that callers use; `at` throws for one outside 0 to 4.
    constexpr std::array scenes{FirstOffice, Loft, MiniFactory, MegaFactory, GigaFactory};
    constexpr int megaFactory = 3;
    View carts = building == megaFactory
        ? Passing({.name = "cart", .count = 2, .y = 712, .scale = 0.7f, .speed = 90}).Fill()
        : View();
    // `staff` stands over the scene, and the carts pass over both. What the scaling pushes past
    // the edges is clipped.
    return ScaledToCover(sheetSize, scenes.at(building)(crew).Fill(), staff, carts).Clipped();
}

View StoreScene(int store) {
    // Store 0 has no entry in `stores`, so a caller adds one to an index from there.
    constexpr std::array scenes{MarketStall, HighStreetShop, Flagship};
    return ScaledToCover(sheetSize, scenes.at(store)().Fill()).Clipped();
}

}  // namespace wm::scenery
