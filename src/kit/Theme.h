#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Scene.h"
#include "platform/ui/TextStyle.h"

namespace wm {

/// A colour lit from above: its highlight, its body and its shaded lip.
struct Ramp {
    Color light, base, lip;
    constexpr bool operator==(const Ramp&) const = default;
};

namespace theme {

inline constexpr Ramp volt{Rgb(0xFFE067), Rgb(0xFFBB1F), Rgb(0xCC7A08)};    ///< Primary, selection, coins.
inline constexpr Ramp blue{Rgb(0x62B9FF), Rgb(0x2F80F0), Rgb(0x1C50B0)};    ///< Secondary, headers.
inline constexpr Ramp teal{Rgb(0x45E6C6), Rgb(0x12B5A5), Rgb(0x087875)};    ///< Progress, done.
inline constexpr Ramp coral{Rgb(0xFF8F87), Rgb(0xF4515F), Rgb(0xB02A48)};   ///< Close, hearts.
inline constexpr Ramp violet{Rgb(0xAE94FF), Rgb(0x7B5CF0), Rgb(0x4E36B0)};  ///< Secretary, rewards.
inline constexpr Ramp grey{Rgb(0xD9DAE3), Rgb(0xC5C7D5), Rgb(0x9B9EB3)};    ///< Locked.
inline constexpr Ramp steel{Rgb(0x6676BE), Rgb(0x4A5896), Rgb(0x243069)};   ///< Quiet buttons on dark.
inline constexpr Ramp frost{Rgb(0xE4EAFF), Rgb(0xB4C0F0), Rgb(0x6676BE)};   ///< Tiles that wait to be picked.

inline constexpr Color night = Rgb(0x090D22);  ///< Wells.
inline constexpr Color ink = Rgb(0x151D45);    ///< Bars, text.
inline constexpr Color navy = Rgb(0x243069);
inline constexpr Color slate = Rgb(0x4A5896);  ///< Borders, captions on light.
inline constexpr Color mist = Rgb(0xA9B6E3);   ///< Captions on dark.
inline constexpr Color cream = Rgb(0xFFF8EA);  ///< Panels.
inline constexpr Color sand = Rgb(0xF1E2C6);   ///< Tracks.
inline constexpr Color tan = Rgb(0xD2B88A);    ///< The shade of cream.
inline constexpr Color cocoa = Rgb(0x5C2E00);  ///< Text on volt.
// Gain and warn are for dark ground; on light ground a gain is written in `teal.lip`.
inline constexpr Color gain = Rgb(0x23FF00), warn = Rgb(0xFF7207), loss = Rgb(0xD63031);

inline constexpr float smallGap = 12, gap = 24, largeGap = 36;
inline constexpr float panelRadius = 48, radius = 30, insetRadius = 21, pill = 999;
inline constexpr float touch = Scene::fingertip;  ///< The smallest hit area: 48 dp.
inline constexpr float smallControl = 96;         ///< Drawn; its hit area reaches out to `touch` where there is room.
inline constexpr float smallestText = 30;         ///< The smallest letters that a player has to read.
/// Between what two controls draw where one of them spends coins or hearts (8 dp): a finger that misses a little
/// spends nothing.
inline constexpr float spendingGap = 22;
inline constexpr float buttonHeight = 108;
inline constexpr float topBarHeight = 128;  ///< A touch high, so that its controls reach no further.
inline constexpr float tickerHeight = 51;

}  // namespace theme

/// All centred. The first four are for light ground, the `...OnDark` ones for dark ground and pictures.
namespace text {

inline constexpr TextStyle heading{.size = 38, .font = Font::Black, .color = theme::ink};
inline constexpr TextStyle value{.size = 36, .font = Font::Black, .color = theme::ink, .maxLines = 1};
inline constexpr TextStyle body{.size = 32, .font = Font::Bold, .color = theme::ink};
inline constexpr TextStyle caption{.size = 30, .font = Font::Regular, .color = theme::slate};

inline constexpr TextStyle title{
    .size = 56, .font = Font::Black, .maxLines = 1, .shadow = theme::night.WithAlpha(0.4f)};
inline constexpr TextStyle headingOnDark = heading.In(color::white);
inline constexpr TextStyle valueOnDark = value.In(color::white);
inline constexpr TextStyle bodyOnDark = body.In(color::white);
inline constexpr TextStyle captionOnDark = caption.In(theme::mist);

}  // namespace text

}  // namespace wm
