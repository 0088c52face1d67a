#pragma once

#include <array>
#include <optional>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/services/Phrases.h"
#include "sales/run/RunKind.h"

namespace wm {

/// Sells a batch. A run's result is settled when it starts, played out on the office's labels, and booked at its end;
/// until then the record keeps the coins from before the batch.
class MarketingManager : public Component {
    struct RunState {
        bool isCompleted = true;
        float sold = 0;
    };
    std::array<RunState, runKindCount> runs_;
    std::array<float, 1 + campaignCount> fans_{};
    std::array<bool, campaignCount> isSelected_{};
    Fields<Button, campaignCount> campaignButtons_{"campaignButtons_"};

public:
    static inline Ref<MarketingManager> Instance;

    /// The two x positions of a data panel.
    struct Slide {
        float in, out;
    };
    static constexpr Slide earningsSlide{-150, 215}, expensesSlide{-220, 228}, dateSlide{-590, -130};

    // The campaigns' prices: coins, coins and hearts.
    float papersMags = 100'000;
    float bannersBillboards = 500'000;
    float internetAndAll = 100;

    // The run.
    float progress = 0;
    bool &isCompletedDefault = runs_[0].isCompleted, &isCompleted1 = runs_[1].isCompleted;
    bool &isCompleted2 = runs_[2].isCompleted, &isCompleted3 = runs_[3].isCompleted;
    bool &isCompletedContract = runs_[4].isCompleted, &isCompletedResale = runs_[5].isCompleted;
    bool isSelling = false;
    bool marketingOnProgress = false;  ///< A campaign was bought for this batch.
    bool isDataOpen = false;

    // Its money.
    /// The coins that the run will leave before turnover and tax. Whoever changes the coins during a sale and wants
    /// the change kept must change this too.
    float tempCoinsCost = 0;
    float moneyLeftForMarketing = 0;
    float moneySpent = 0;
    float incomeOverAll = 0;  ///< Turnover.
    float taxes = 0;
    float incomeOne = 0;  ///< Profit, before any campaign's price.

    // Its result.
    float copiesMade = 0;
    float sellingRatingIndex = 0;
    float &copiesSoldDefault = runs_[0].sold, &copiesSold1 = runs_[1].sold, &copiesSold2 = runs_[2].sold;
    float &copiesSold3 = runs_[3].sold, &copiesSoldContract = runs_[4].sold, &copiesSoldResale = runs_[5].sold;
    float &fansDefault = fans_[0], &fans1 = fans_[1], &fans2 = fans_[2], &fans3 = fans_[3];
    float heartAmount = 0;

    // The top bar's labels, which a run takes over.
    Field<Label> mainCoinsText{"mainCoinsText"}, heartText{"heartText"}, fansText{"fansText"};
    // The data panels.
    Field<Label> copiesSoldText{"copiesSoldText"}, onBikeEarningsText{"onBikeEarningsText"}, taxesText{"taxesText"},
        incomeTuroverText{"incomeTuroverText"};
    Field<Label> madeBikesText{"madeBikesText"}, spentMoneyText{"spentMoneyText"}, incomeText{"incomeText"};
    Field<Node> earning_Panel{"earning_Panel"}, expenses_Panel{"expenses_Panel"}, date_Panel{"date_Panel"};
    Field<Graphic> progressBar{"progressBar"};
    Phrase marketingIncome{"Marketing_Income"}, marketingLose{"Marketing_Loss"};

    // The campaign panel.
    Field<Button>&button1 = campaignButtons_[0], &button2 = campaignButtons_[1], &button3 = campaignButtons_[2];
    Fields<Graphic, campaignCount> campaignIcons{"campaignIcons"};
    Field<Button> applyBtn{"applyBtn"};
    Field<Label> coinsLeftText{"coinsLeftText"};
    Fields<Node, campaignCount> bigBtnCircleEffects{"bigBtnCircleEffects"};
    Field<Node> applyBtncircleEffect{"applyBtncircleEffect"};
    bool &button1Pressed = isSelected_[0], &button2Pressed = isSelected_[1], &button3Pressed = isSelected_[2];

    Field<Node> heartFx{"heartFx"};
    Field<Animator> heartAnim{"heartAnim"};
    Field<Node> particle_1{"particle_1"};  ///< New fans, after a run.

    Field<Node> contractMessagePanel{"contractMessagePanel"};
    Field<Image> logoSprite{"logoSprite"};
    std::vector<std::string> logoTextures;

    /// Recorded for a part whose colour was never chosen.
    wm::Color Color = color::white;

    // Kept at hand for the screens; a run does nothing with them.
    Ref<Node> countDownTimerproduction, marketingPanel, info_Btn;
    Ref<Node> marketing_btn_arrowEffect, marketing_btn_circleEffect, marketing_btn_lightEffect;
    float incomeResale = 0;
    float sellingTimeLeft = 240;

    // Runs.
    void SellingWithoutMarketing();
    void SellingWithContract();
    /// The caller sets `tempCoinsCost` and the record's batch first.
    void SellingWithDiscount();
    void Add_1() { StartCampaign(0); }
    void Add_2() { StartCampaign(1); }
    void Add_3() { StartCampaign(2); }
    /// The kind that is playing, if any.
    std::optional<RunKind> Playing() const;
    /// The record's coins have moved by `change` outside the batch and its sale (`Game::onCoinsChanged`). A running
    /// sale has already taken its costs from its base, so there the change is added to it, as it is to the money left
    /// for campaigns once a batch is accepted.
    void TakeCoins(float change);

    // The campaign panel.
    void MarketingButtonsForFirstTimeSetup();
    void Button1() { PickCampaign(0); }
    void Button2() { PickCampaign(1); }
    void Button3() { PickCampaign(2); }
    void PickCampaign(int campaign);
    Field<Button>& CampaignButton(int campaign) { return campaignButtons_.at(campaign); }
    float CampaignPrice(int campaign) const;
    void Apply();
    void ApplyButton();

    // The data panels.
    /// Whether the office offers the last run's figures: there are none before the first run, and they give way to a
    /// prototype or a production.
    bool AreFiguresOffered() const;
    void DataOnOff();
    void DataOnlyOff();
    void EarningPanelAnimOn();

    // The end of a run.
    static int CalculateHearts(float copiesMade, float copiesSold, int minHearts, int maxHearts);
    void CalculateTaxes();
    void HeartOff();
    /// Books the coins and gives the office back.
    void EarningPanelOff();
    void MarketNewsOn();
    void ContractCloseNotification(int index);
    /// Writes the model that was just sold into the history.
    void MyBikesImageSetup();
    static std::string ColorToHex(wm::Color color) { return ToHex(color); }

private:
    struct SlideDelays {
        float earnings, expenses, date;
    };

    void OnCreated() override;
    void Start() override;
    void Update(float seconds) override;

    RunState& StateOf(RunKind kind) { return runs_[static_cast<int>(kind)]; }
    float& FansOf(RunKind kind) { return fans_[IsCampaign(kind) ? static_cast<int>(kind) : 0]; }
    void StartSale(RunKind kind);
    void StartCampaign(int campaign);
    float CoinPriceOf(RunKind kind) const;
    void Settle(RunKind kind);
    void ShowProgress(RunKind kind);
    void Finish(RunKind kind);
    void CloseContract();
    Routine AnnounceDelivery(int partner);

    void MarkCampaign(std::optional<int> selected);
    bool CanPayFor(int campaign) const;
    void RefuseCampaign(int campaign);
    void SlideDataIn(float dateSeconds);
    void SlideDataOut(SlideDelays delays, float dateSeconds);
};

}  // namespace wm
