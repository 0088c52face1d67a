#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "office/hub/DelayedHides.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

struct Message;
struct Question;

/// The secretary: every tutorial step, hint, warning and question of the game. A message is a pair of operations:
/// `...On` opens a box and raises the message's flag, and `...Off`, which `AllMessagesOff` calls for a tap, turns its
/// page or closes it and does what follows.
class Dialogues : public Component {
public:
    static inline Ref<Dialogues> Instance;
    /// Where the intro's arrow bounces to, and the dream chooser slides between.
    static constexpr float introArrowY = 210, dreamChooserInY = -430, dreamChooserOutY = 400;

    // The message box.
    Field<Node> bgPanel{"bgPanel"}, asistent{"asistent"}, dot_1{"dot_1"}, dot_2{"dot_2"},
        asistentMessageBox{"asistentMessageBox"};
    Field<Label> mainText{"mainText"};
    Field<Image> figure{"figure"};
    Field<Label> speakerText{"speakerText"};
    std::vector<Ref<Image>> portraits;  ///< Her face on the smaller boxes.
    Field<Button> map_Btn{"map_Btn"}, registerSpaceCompany_Btn{"registerSpaceCompany_Btn"};
    Field<Button> tapCatcher{
        "tapCatcher"};  ///< Beneath the boxes' own buttons, for as long as a message waits for a tap.

    // The other boxes.
    Field<Node> messageBoxNoManey{"messageBoxNoManey"};
    Field<Label> nomoneyText{"nomoneyText"};
    Field<Node> mapBgPanel{"mapBgPanel"}, mapMessageBox{"mapMessageBox"};
    Field<Label> mapMainText{"mapMainText"};
    Field<Node> boxPriceTohigh{"boxPriceTohigh"};
    Field<Label> questionText{"questionText"};
    Field<Button> priceTohighApplyBtn{"priceTohighApplyBtn"}, priceTohighExitBtn{"priceTohighExitBtn"};
    Field<Node> loanMessage{"loanMessage"}, loanMessageText1{"loanMessageText1"}, loanMessageText2{"loanMessageText2"};

    // The opening.
    Field<Node> messageIntro{"messageIntro"}, introStartText{"introStartText"}, introText1{"introText1"},
        introText2{"introText2"}, introText3{"introText3"}, mainText2{"mainText2"};
    Field<Node> messageIntroHeart{"messageIntroHeart"}, messageIntroArrow{"messageIntroArrow"};
    Field<Label> introPageText{"introPageText"};
    Field<Node> secretaryPanel{"secretaryPanel"};
    Field<Button> homeButton{"homeButton"}, settingButton{"settingButton"};
    Field<Node> pointLightHomeBtn{"pointLightHomeBtn"}, homeButtonArrow{"homeButtonArrow"};

    // Who she is: the same widgets that the picker writes to.
    Field<Image> currentAvatarImage{"currentAvatarImage"}, currentAvatarImageResume{"currentAvatarImageResume"};
    Field<Label> nameText{"nameText"}, secretaryNameText{"secretaryNameText"}, conractFeeText{"conractFeeText"},
        secretarySalaryText{"secretarySalaryText"}, secretaryEmployeesSalaryText{"secretaryEmployeesSalaryText"};

    // Pointers in other screens. Each starts hidden.
    Field<Node> colorHandSlide{"colorHandSlide"};  ///< A hand that moves by itself for as long as it is shown.
    Field<Node> pricePointArrow{"pricePointArrow"}, shareButton{"shareButton"}, sharePointArrow{"sharePointArrow"},
        createBtnCircleLightEffect{"createBtnCircleLightEffect"};
    Field<Node> bankInfoArrow{"bankInfoArrow"}, sliderBankInfoArrow{"sliderBankInfoArrow"},
        checkBalancePointArrow{"checkBalancePointArrow"}, shopHandClick{"shopHandClick"},
        shopBtnCircleEffect{"shopBtnCircleEffect"};
    Field<Node> produceTimer{"produceTimer"};
    Ref<Node> handClick, partsHandClick;

    // The big-dream chooser.
    Field<Node> dreamBg_Panel{"dreamBg_Panel"}, dreamPanel{"dreamPanel"};
    Field<PagedScrollList> dreamScroll{"dreamScroll"};
    std::vector<Ref<Node>> discriptionText;
    Field<Node> dreamPanel2{"dreamPanel2"};  ///< The chosen dream's card.

    // The market-news draw.
    static inline Global<int> loadCount{0};
    Field<Node> speedupTimer{"speedupTimer"}, insurranceProtection_icon{"insurranceProtection_icon"};
    int indexNews = 0;
    int indexMarketRateNews = 0;
    float indexBadGoodNews = 0;
    bool isGoodBadNews = false;
    std::array<Action, 4> methods;

    /// The page of the message that is up, from 1.
    int textIndex = 0;

    // Each is set while its message is up.
    bool isSecretaryStart = false, isSecretaryEmployeeAdvice = false, isSecretaryAfterHired = false;
    bool isSecretaryIPOMarket = false, isSecretaryBadNews = false, isSecretaryGoodNews = false;
    bool isSecretaryAfterNotHired = false, isSecretaryClickDreamTut = false, isSecretaryAfterDreamBought = false;
    bool isSecretaryFrameTypeTut = false, isSecretaryFrameAlloyTut = false, isSecretaryColorPaintTut = false;
    bool isSecretaryPriceSetTut = false, isSecretaryPriceToHigh = false, isSecretaryShareTut = false;
    bool isSecretaryPartsOnTut = false, isSecretaryPartsNotReadyTut = false, isSecretaryPrototype = false;
    bool isSecretaryBankTut = false, isSecretaryBankTut2 = false, isSecretaryMassProduction = false;
    bool isSecretaryNoMoneyForAds = false, isSecretaryCheckBalance = false, isSecretarySellingTips = false;
    bool isSecretaryMarketNewsTips = false, isSecretaryNoMoney = false, isSecretaryShop2 = false;
    bool isSecretaryShop = false, isSecretaryMarketing = false, isSecretaryNoEmployeeRating = false;
    bool is113Bikes = false, isSelectCountry = false, isSetupObjectOnTheMap = false, isWellDoneBoss = false;
    bool isAreYouSureCharger = false, isAreYouSureSharing = false, isAreYouSureRocket = false;
    bool isAreYouSureSkyNet = false, isAreYouSureToAddToFleet = false;
    bool isSecretaryRocketNoCards = false, isNotEnaughtLand = false, isNoStarBaseYet = false;
    /// These three are set while she says that the company is not founded yet.
    bool isSharingPurchased = false, isSkynetPurchased = false, isSpaceCompanyPurchased = false;
    /// The message about missing parts has been read since the scene started.
    bool isSecretaryPartsNotReadyClicked = false;

    // The boxes (Dialogues.cpp).
    void SecretaryMessageBoxOn();
    void SecretaryMessageBoxOff();
    /// The bubble without her figure.
    void SecretaryMessageBoxOnOnly();
    void SecretaryMessageBoxOffOnly();
    /// Opens the message box with a phrase. The caller raises the flag by which a tap closes it.
    void Say(std::string_view key);
    /// Lets the catcher take taps until no message waits any more. Every box does so as it opens.
    void CatchTaps();
    /// Puts another phrase in the open box.
    void SetMainText(std::string_view key);
    /// "Secretary_NoMoney", "Secretary_NoHearts" or "Secretary_MinimumMoneyAlert".
    void MessageMinimumNoMoneyHeartsOn(std::string_view key);
    void MessageMinimumNoMoneyHeartsOff();
    /// Called as the shortage warning closes; the screens bind what the panel under it does then.
    Event<> onShortageClosed;
    void LoanStartMessageOn();
    void LoanFinishMessageOn();
    void LoanMessageOff();

    // The opening (DialoguesIntro.cpp).
    void IntroOn();
    void Intro();
    void IntroOff();
    void SecretaryPanelOn();
    void CloseAllIntro();
    void IntroPanelOff();
    void SecretaryUpdate();
    void SecretaryContractFee();
    void SecretaryStartOn();
    void SecretaryStartOff();

    // The workshop's tutorials (DialoguesTutorials.cpp).
    void ColorPaintOn();
    void ColorPaintOff();
    Routine ColorHand();
    void RemoveColorhandsTut();
    Routine PartsHand();
    void AllPartsTutOn();
    void AllPartsTutOff();
    void PartsNotReadyOn();
    void PartsNotReadyOff();
    void PriceSetTutOn();
    void PriceSetTutOff();
    void PricePointArrowOff();
    void ShareTutOn();
    void ShareTutOff();
    void ArrowShareOff();
    void FrameTypeTutOn();
    void FrameTypeTutOff();
    void FrameAlloyTutOn();
    void FrameAlloyTutOff();
    void MessageBeforShopOn1();
    void MessageBeforShopOff1();
    void MessageBeforShopOn2();
    void MessageBeforShopOff2();

    // The tutorials of staff, production and the bank (DialoguesTutorials.cpp).
    void FirstTooManyBikesOn();
    void FirstTooManyBikesOff();
    void EmployeeInfoOn();
    void EmployeesInfoOff();
    void AfterHired();
    void AfterHiredOff();
    void AfterNotHired();
    void AfterNotHiredOff();
    void MessageMassProductionOn();
    void MessageMassProductionOff();
    void MessageBeforAddMarketingOn();
    void MessageBeforAddMarketingOff();
    void PrototypeOn();
    void PrototypeOff();
    void MessageBankTutOn();
    void MessageBankTutOff();
    void MessageBankTutOn2();
    void MessageBankTutOff2();
    void ArrowSliderBankInfoOff();

    // Dreams (DialoguesHints.cpp).
    void ClickDreamTutOn();
    void ClickDreamTutOff();
    void MessageCheckBalanceOn();
    void MessageCheckBalanceOff();
    void AfterDreamBought();
    void AfterDreamBoughtOff();
    void AfterDreamNotAppears();
    void DreamPanelOff();
    void DiscriptonUpdate();

    // Tips and refusals (DialoguesHints.cpp).
    void IPOMarketMessageOn();
    void IPOMarketMessageOff();
    void MessageSellingTipsOn();
    void MessageSellingTipsOff();
    void MessageMarketNewsTipsOn();
    void MessageMarketNewsTipsOff();
    void MessageBeforNoMoneyMarketingOn();
    void MessageBeforNoMoneyMarketingOff();
    void MessageNoEmployeeRatingOn();
    void MessageNoEmployeeRatingOff();

    // The map and the companies (DialoguesHints.cpp).
    void SelectCountryOn();
    void SelectCountryOff();
    void WellDoneBossMapOn();
    void WellDoneBossMapOff();
    void SetupObjectOnTheMapOn();
    void SetupObjectOnTheMapOff();
    void AfterChargeSharingMapPanelOn();
    void SharingNotPurchasedYetOn();
    void SharingNotPurchasedYetOff();
    void SkynetNotPurchasedYetOn();
    void SkynetNotPurchasedYetOff();
    void SpaceCompanyNotPurchasedYetOn();
    void SpaceCompanyNotPurchasedYetOff();
    void MessageNostarBaseYetOn();
    void MessageNostarBaseYetOff();
    void NotEnaughtLandOn();
    void NotEnaughtLandOff();
    void RocketNoCardsMessageOn();
    void RocketNoCardsMessageOff();

    // Yes or no (DialoguesQuestions.cpp).
    void PriceToHighOn();
    void PriceToHighOff();
    void PriceToHighEYes();
    void AreYouSureToBuyChargerOn();
    void AreYouSureToBuyChargerOff();
    void AreYouSureToBuyChargerYes();
    void AreYouSureToBuySharingOn();
    void AreYouSureToBuySharingOff();
    void AreYouSureToBuySharingYes();
    void AreYouSureToBuyRocketOn();
    void AreYouSureToBuyRocketOff();
    void AreYouSureToBuyRocketYes();
    void AreYouSureToBuySkyNetOn();
    void AreYouSureToBuySkyNetOff();
    void AreYouSureToBuySkyNetYes();
    void AreYouSureToSellSuperchargerOn();
    void AreYouSureToSellSharingOn();
    void AreYouSureToSellSkyNetOn();
    void SellSuperchargerYes();
    void SellSharingYes();
    void SellSkyNetYes();
    void AreYouSureToSellOff();
    void AreYouSureToAddToFleet();
    void AreYouSureToAddToFleetOff();
    void AreYouSureToAddToFleetYes();
    void AreYouSureToSellOut();
    void AreYouSureToSellOutOff();
    void AreYouSureToSellOutYes();

    // The market-news draw (office/news).
    void MarketNewsOn();
    void MarketNewsStart();
    void MarketBadNewsOn();
    void MarketBadNewsOff();
    void MarketGoodNewsOn();
    void MarketGoodNewsOff();
    void PauseSpeedupTimer();

private:
    void Start() override;
    void Update(float seconds) override;

    void Open(const Message& message);
    /// Turns the page, or closes the message after its last; true when it has closed.
    bool Dismiss(const Message& message);
    /// A little into production, which then waits until the story has been read.
    void BreakNews(const Message& message);
    void ShowLoanNotice(bool granted);
    void ShowDreamChooser();
    void Ask(const Question& question);
    void CloseQuestion(const Question& question);
    /// Closes the question and does the deed on its owner.
    template <class Owner, class Deed>
    void Accept(const Question& question, const Ref<Owner>& owner, Deed deed);

    DelayedHides hides_{*this};
    bool isClosingIntro_ = false;
};

}  // namespace wm
