#pragma once

#include <string>

#include "kit/Kit.h"
#include "rewards/boxes/CardFace.h"

// What the area's screens share among themselves.
namespace wm {

struct BoxOnSale {
    int hearts;
    const char* coinsPicture;
    int hoursInSlot;
};

/// By kind, with the free box last.
inline constexpr BoxOnSale boxesOnSale[] = {{100, "icons/coins-small", 3}, {250, "icons/coins-medium", 6},
    {500, "icons/coins-medium", 12}, {1'000, "icons/coins-large", 24}, {0, "icons/coins-small", 0}};
inline std::string BoxPicture(int kind) { return "rewards/backpack-" + std::to_string(kind); }

const Ramp& RampOf(CardSort sort);
/// The colour of a kind of box.
const Ramp& RampOfBox(int kind);

/// Glints that come and go over an area.
View Twinkles(Vec2 area, float perSecond = 3, Color color = color::white);
/// A hidden fountain of pictures that plays each time it is shown.
View Fountain(std::string picture);
/// A dark screen with a patch of coloured light, which a scaled panel around it does not shrink.
View Spotlit(Color light, float darkness);

View FreeBackpackButton();
View BoxPreviewHolder();
View RevealPanel();
View FlyingBoxHolder();
View WheelPanel();
View VideoScreen();
View NotificationToast();
View RatePrompt();
View UpdateNotice();
View ScoresWindow();
View GalleryWindow();
View ShareCard();

}  // namespace wm
