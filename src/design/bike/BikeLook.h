#pragma once

#include <array>
#include <string>

#include "design/accessories/AccessoryCatalogue.h"
#include "platform/draw/Font.h"
#include "platform/scene/Color.h"

namespace wm {

inline constexpr int shapeCount = 8;
inline constexpr int stickerCount = 32;
inline constexpr int logoFontCount = 10;

/// What the player can colour, in the order of the colour tabs.
enum class Painted { Frame, Battery, Engine, Sticker, Logo };
inline constexpr int paintCount = 5;

/// Everything that shows on a bike.
struct BikeLook {
    int shape = 0;
    std::array<std::string, groupCount> accessories;  ///< Layer pictures by tab; an empty one is left off.
    std::array<Color, paintCount> paints;
    int sticker = 0;  ///< 0 for none.
    bool hasLogo = false;
    int font = 0;
    std::string company;  ///< The two texts of the logo.
    std::string model;

    Color& ColorOf(Painted part) { return paints[static_cast<int>(part)]; }
};

/// A shape in its showroom paint, wearing item number `item` of every group, or the group's last.
BikeLook ShowroomLook(int shape, int item = 0);
/// Model `index` of the bike history, with sticker and logo. Bad colours read as white, bad positions as 0.
BikeLook HistoryLook(int index);

Font LogoFont(int font);

}  // namespace wm
