/*
 * Holds the news feed's stories as constant tables of phrase keys and icons, which `News` reads by
 * position. The cursors in the save record are places in these arrays, so inserting or reordering
 * entries changes which story an existing record tells next. The named positions below must move
 * along with the entries they point at.
 */
#pragma once

#include <array>

/// Everything the news feed can tell, in the order in which it tells it.
namespace wm::news {

/// Places in `News::iconTextures`.
enum Icon {
    // The values count up from 0 and serve directly as indexes, so a new icon needs a texture at
    // the same place in `News::iconTextures`.
    laboratory,
    battery,
    motor,
    fingerprint,
    padlock,
    navigation,
    marketUp,
    marketDown,
    greenCity,
    prize,
    world,
    pandemic,
    moneyPress,
    closedBorder,
    sellOut,
};

// The key is a bare pointer, so it must point to text that lasts as long as the story, as the
// literals here do.
struct Story {
    const char* key;
    Icon icon;
};

inline constexpr const char* marketHeader = "News_Header_MarketNews";
inline constexpr const char* worldHeader = "News_Header_WorldNews";
inline constexpr const char* researchHeader = "Институт технологий";

inline constexpr Story opening{"News_Default_News", greenCity};
inline constexpr Story contractsOpen{"News_Research_Contract_Ready", marketUp};

// The card takes its icon from the first entry of this series, and likewise for `investorsSell`
// and `contracts`, so the entries of each share one icon.
inline constexpr std::array<Story, 4> investorsBuy{{
    {"News_Economy_InvestoresBuy", marketUp},
    {"News_Economy_InvestoresBuy_1", marketUp},
    {"News_Economy_InvestoresBuy_2", marketUp},
    {"News_Economy_InvestoresBuy_3", marketUp},
}};

inline constexpr std::array<Story, 4> investorsSell{{
    {"News_Economy_InvestoresSell", marketDown},
    {"News_Economy_InvestoresSell_1", marketDown},
    {"News_Economy_InvestoresSell_2", marketDown},
    {"News_Economy_InvestoresSell_3", marketDown},
}};

inline constexpr std::array<Story, 4> contracts{{
    {"News_Economy_Contract_0", marketUp},
    {"News_Economy_Contract_1", marketUp},
    {"News_Economy_Contract_2", marketUp},
    {"News_Economy_Contract_3", marketUp},
}};

// The entry with the `sellOut` icon is the one whose text is given a rival's name; `News`
// recognises it by that icon.
inline constexpr std::array<Story, 5> crises{{
    {"News_Pandemic", pandemic},
    {"News_EconoyBigFail", marketDown},
    {"News_LocalWars", closedBorder},
    {"News_TotalSaleOut", sellOut},
    {"News_ColapsMoneyPrint", moneyPress},
}};

// The large panel uses each story's own icon, so these two may differ.
inline constexpr std::array<Story, 2> upturns{{{"News_EconomyUp_0", marketUp}, {"News_EconomyUp_1", greenCity}}};

/// The stories before `firstWorldStory` come from the institute and are told once; the rest go round.
inline constexpr std::array<Story, 11> neutral{{
    {"News_Research_Feature_Fingerprint-Sensor", fingerprint},
    {"News_Research_Feature_Electromagnetic-Lock", padlock},
    {"News_Research_Feature_GPS-Modul", navigation},
    {"News_Neutral_News_0", world},
    {"News_Neutral_3MGift_0", world},
    {"News_Neutral_FansBuy_0", world},
    {"News_Neutral_News_1", world},
    {"News_Neutral_News_2", world},
    {"News_Neutral_News_3", world},
    {"News_Neutral_News_4", world},
    {"News_Neutral_News_5", world},
}};
// Places in `neutral`: 3 is the first story under the world header, 4 starts the gift and 5 brings
// the fans.
inline constexpr int firstWorldStory = 3, giftStory = 4, fansBuyStory = 5;

/// By research purchase, counted from `firstResearch`.
inline constexpr std::array<const char*, 9> research{
    "News_Research_Alloy_Alpha-Magnesium",
    "News_Research_Alloy_Vibranium",
    "News_Research_Alloy_Adamant",
    "News_Research_Battery_Graphene",
    "News_Research_Battery_Aluminium-Air",
    "News_Research_Battery_Nuclear-Diamond",
    "News_Research_Engine_750W-6-Gears",
    "News_Research_Engine_Ion-Plasma",
    "News_Research_Engine_Anti-Gravity",
};
// Purchase 5, for example, is place 3, the graphene battery.
inline constexpr int firstResearch = 2;

}  // namespace wm::news
