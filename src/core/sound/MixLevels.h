#pragma once

#include "platform/services/Audio.h"

// For sliders that set a level of the mixer directly, in decibels.
namespace wm {

class LayerLevels {
public:
    static void Setl1Lvl(float level) { Audio().SetParameter("l1Vol", level); }
    static void Setl2Lvl(float level) { Audio().SetParameter("l2Vol", level); }
    static void Setl3Lvl(float level) { Audio().SetParameter("l3Vol", level); }
};

class MixLevels {
public:
    static void SetMusicLvl(float level) { Audio().SetParameter("musicVol", level); }
};

}  // namespace wm
