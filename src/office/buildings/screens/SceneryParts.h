#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/ui/View.h"

/// The moving pieces of the backgrounds. Places are those of the art: on a sheet of `sheetSize`, from the top left.
namespace wm::scenery {

inline constexpr Vec2 sheetSize{1600, 720};

/// What works in a building, for the component that switches it on and off.
struct Workforce {
    std::vector<Ref<Emitter>> welders;
    Ref<Node> mechanic;
    Ref<Animator> hammer;
    Ref<Emitter> hammerSparks;
};

/// "scenery/<name>" with its top left corner at that place.
View Layer(std::string_view name, Vec2 corner = {});
/// "scenery/<name>" with its centre there.
View Prop(std::string_view name, Vec2 centre, float scale = 1);
/// A prop that turns about its centre.
View Rotor(std::string_view name, Vec2 centre, float scale, float degreesPerSecond);
View Turbine(Vec2 hub, float scale);
/// A light that swells and fades.
View Shimmer(Vec2 centre, Vec2 size, Color color, float period);

struct Traffic {
    /// With `variants`, the pictures are "<name>-0", "<name>-1" and so on in turn.
    std::string name;
    int variants = 0;
    int count = 1;
    float y = 0;  ///< Of their lower edge.
    float scale = 1;
    float speed = 0;  ///< Negative for leftward, which also turns them round.
    float left = -150, right = sheetSize.x + 150;
    float bob = 0;
};

/// Things that cross the sheet one after another, without end.
View Passing(const Traffic& traffic);
View Clouds(float y, float scale, float left = -150, float right = sheetSize.x + 150);

/// These face right, or left with a negative `facing`.
View Robot(Workforce& crew, std::string_view paint, Vec2 shoulder, float scale, float facing);
View Welder(Workforce& crew, Vec2 feet, float scale, float facing);
/// The man with the hammer, at the anvil that the art has there.
View Mechanic(Workforce& crew, Vec2 anvil, float scale);

}  // namespace wm::scenery
