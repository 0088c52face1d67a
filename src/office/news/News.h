#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/money/CountUp.h"
#include "office/hub/DelayedHides.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

namespace news {
struct Story;
}

/// The news feed: the small card over the office, and the large panel with the stories that shake the market.
class News : public Component {
public:
    static inline Ref<News> Instance;
    /// Counts the calls for neutral news.
    static inline Global<int> loadCount{0};

    static const std::array<std::string_view, 15> iconTextures;
    /// The rivals that a story may name.
    static const std::array<std::string_view, 10> companyName;

    Field<Node> newsBlock{"newsBlock"};  ///< The card.
    Field<Label> headText{"headText"}, newsText{"newsText"};
    Field<Image> iconSprite{"iconSprite"};
    Field<Node> news_Panel{"news_Panel"};
    Field<Label> newsMainText{"newsMainText"};
    Field<Image> iconNewsPanelSprite{"iconNewsPanelSprite"};
    Field<Node> speedupTimer{"speedupTimer"};

    /// Which way the last market-moving news leaned.
    bool isPositive = false, isNegative = false;
    /// The last big story was of an upturn.
    bool isEconomyUp = false;
    /// A big story holds the production bars until its panel is closed.
    bool isMarketCrisiseNews = false;
    int casualNewsShowUpTimes = 1;
    int fansTimer = 0, rewardPenaltyValue = 0;

    /// The gift is being counted in.
    bool isNews_3M() const { return gift_.IsRunning(); }

    void NewsBlockOn(const std::string& newsHeadText, int iconIndex);
    void NewsBlockOff();

    void MarketPositiveBlockNewsOn();
    void MarketNegativeBlockNewsOn();
    void MarketContractBlockNewsOn();
    void ContractReadyBlockNewsOn();
    void MarketNeutralBlockNewsOn();
    /// 0 for bad news, 1 for neutral news.
    void MarketBedNetralNewsMix(int index);
    /// 0 for good news, unless the economy is up already.
    void MarketGoodNetralNewsMix(int index);
    /// 0 leans the market up and 1 down, without a story.
    void MarketStartRewardMix(int index);
    /// The story of one of the nine research purchases, 2 to 10.
    void ResearchNews(int index);
    void DefaultNews();

    void MarketCrisesNews();
    void MarketEconomyUpNews();
    void CloseNewsPanel();

    /// Adds `rewardPenaltyValue` fans at a time until `fansTimer` reaches 60.
    Routine DynamicFansPlus();

private:
    enum class Lean { Up, Down };
    using Series = std::span<const news::Story>;

    void TellOnCard(const char* header, const news::Story& story);
    void TellMarketNews(Series series, int& cursor, Lean lean);
    void TellNeutralStory();
    void TellBigStory(Series series, int& cursor, Lean lean);
    void SetLean(Lean lean);

    CountUp gift_;
    DelayedHides hides_{*this};
};

}  // namespace wm
