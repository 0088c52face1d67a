#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/money/CountUp.h"
#include "office/hub/DelayedHides.h"
#include "platform/scene/Component.h"
#include "platform/scene/Global.h"

namespace wm {

class FreeBackpackTimer;
class RewardsTimer;
class RocketContract;
class RocketLabManager;

/// The office, where the game opens and to which every screen returns: its buttons and backgrounds, the home menu, the
/// panels that open over it, and the road from a finished design to a closed sale.
class UIManager : public Component {
public:
    static inline Ref<UIManager> Instance;
    static inline Global<int> loadCount{0};
    static constexpr int reviewCardCount = 5;

    // What the company is busy with. None of this is saved.
    bool isPrototyping = false;
    bool isProducing = false;
    bool isMainMenuOn = false;  ///< The home menu is open.
    bool isSliderCopiesOn = false;
    bool isReviewFast = false;

    // The steps of a sale that wait for a tap on the secretary's message.
    bool isSecretaryReview = false;
    bool isSecretaryCopiesAmount = false;
    bool isSecretaryPrezentation = false;
    bool isSecretarySellingClose = false;
    bool isSecretaryStartSelling = false;
    bool isSecretaryMarketing = false;
    int messageTextIndex = 0;

    // The charge of a building.
    bool isOfficeBuy = false;
    bool isMiniFactoryBuy = false;
    bool isMegaFactoryBuy = false;
    bool isGigaFactoryBuy = false;
    float progress = 0;

    // The office. Both canvases fill the screen, and are hidden while a full screen covers them.
    Field<Node> staticUiCanvas{"staticUiCanvas"};  ///< Its buttons.
    Field<Node> mainMenuCanvas{"mainMenuCanvas"};  ///< Its drawers, badges and strips.
    Field<Node> companyName{"companyName"};
    Field<Button> info_Btn{"info_Btn"}, spinner_Btn{"spinner_Btn"}, stockMarket_Btn{"stockMarket_Btn"},
        map_Btn{"map_Btn"}, rocket_Btn{"rocket_Btn"}, balance_Btn{"balance_Btn"}, home_Btn{"home_Btn"},
        marketing_Btn{"marketing_Btn"};
    Field<Node> pointLightHomeBtn{"pointLightHomeBtn"}, homeButtonArrow{"homeButtonArrow"},
        checkBalancePointArrow{"checkBalancePointArrow"};
    Field<Node> pointLightMarketing{"pointLightMarketing"}, circleEffectMarketing{"circleEffectMarketing"},
        pointArrowMarketing{"pointArrowMarketing"};
    Field<Button> info_Btn2{"info_Btn2"};  ///< The finance button beside the prototyping and production bars.
    Field<Button> freeBackpack_Btn{"freeBackpack_Btn"}, loan_Btn{"loan_Btn"}, earningPanel_Btn{"earningPanel_Btn"};
    Field<Node> stockTicker_Btn{"stockTicker_Btn"};
    Field<Node> dreamPanel{"dreamPanel"};  ///< The dreams button with its drawer.
    Field<Node> shadowMask_img{"shadowMask_img"}, handClickDreamTut_img{"handClickDreamTut_img"};
    /// The notice badges of the two finance buttons, which opening the finance panel puts out.
    Ref<Node> infoBadge, infoBadge2;

    // Backgrounds.
    Field<Node> bg_Img{"bg_Img"}, bgOfficeUpdate_Img{"bgOfficeUpdate_Img"}, bgMiniFactory_Img{"bgMiniFactory_Img"},
        bgMegaFactory_Img{"bgMegaFactory_Img"}, bgGigaFactory_Img{"bgGigaFactory_Img"};
    Field<Node> bgStore_Img{"bgStore_Img"}, bgSmallStore_Img{"bgSmallStore_Img"}, bgBigStore_Img{"bgBigStore_Img"};

    // The home menu.
    Field<Node> home_Panel{"home_Panel"}, myActives_Panel{"myActives_Panel"};
    Field<PagedScrollList> mainMenuScroll{"mainMenuScroll"};
    Field<Button> creatBike_Btn{"creatBike_Btn"}, employee_Btn{"employee_Btn"}, myBike_Btn{"myBike_Btn"},
        rating_Btn{"rating_Btn"}, leaderBoard_Btn{"leaderBoard_Btn"};
    Field<Graphic> reddotContract{"reddotContract"}, reddotContractRocket{"reddotContractRocket"};
    Field<Node> pointArrowEmployees{"pointArrowEmployees"}, pointArrowCreatBike{"pointArrowCreatBike"};

    // Panels. Each starts hidden.
    Field<Node> employees_Panel{"employees_Panel"}, marketing_Panel{"marketing_Panel"}, rating_Panel{"rating_Panel"},
        news_Panel{"news_Panel"}, info_Panel{"info_Panel"}, spinWheelPanel{"spinWheelPanel"},
        myBikes_Panel{"myBikes_Panel"};
    Field<PagedScrollList> employeesScroll{"employeesScroll"};
    Field<Node> bankButtonArrow{"bankButtonArrow"};
    Field<Node> rocket_Canvas{"rocket_Canvas"};
    Field<Node> bikeName_Panel{"bikeName_Panel"}, frameSetUp_Panel{"frameSetUp_Panel"},
        chooseFrameScroll_Panel{"chooseFrameScroll_Panel"}, frameScroll_Panel{"frameScroll_Panel"};
    std::vector<Ref<Toggle>> shopToggles;
    Field<Node> messageBoxBankruptInvestors{"messageBoxBankruptInvestors"}, investorsCard{"investorsCard"};

    // The road of a bike.
    Field<Node> creatTimer{"creatTimer"}, productionAnim{"productionAnim"};
    Field<Node> designRating_img{"designRating_img"};
    Field<Label> designRatingText{"designRatingText"};
    Field<Graphic> designRatingFillImg{"designRatingFillImg"};
    Field<Node> messageBoxPrezentacion{"messageBoxPrezentacion"}, prezentacionPanel{"prezentacionPanel"};
    Field<Label> prezentationText{"prezentationText"};
    Field<Button> prezentationApplyBtn{"prezentationApplyBtn"}, prezentationExitBtn{"prezentationExitBtn"};
    Field<Node> review_Panel{"review_Panel"};
    Field<Button> fastReview_Btn{"fastReview_Btn"};
    /// Frame, battery, engine, price, average. Each slides between its two places in "office/hub/ReviewCardPlaces.h".
    Fields<Node, reviewCardCount> feedBacks{"feedBacks"};
    Field<Node> creatBikeCopies_Panel{"creatBikeCopies_Panel"}, sliderCopiesApplyBtn{"sliderCopiesApplyBtn"},
        sliderCopiesApplyBtn2{"sliderCopiesApplyBtn2"};
    Field<Graphic> discriptionLineLevel2{"discriptionLineLevel2"},
        discriptionLineLevel2_txt{"discriptionLineLevel2_txt"};
    Field<Node> messageBoxStartSelling{"messageBoxStartSelling"};

    // The offer of a building.
    Field<Node> messageBoxOfficeFactoryUpdate{"messageBoxOfficeFactoryUpdate"};
    Field<Label> messageOfficeFactoryMainText{"messageOfficeFactoryMainText"};
    Field<Node> messageOfficeFactoryGreetingText{"messageOfficeFactoryGreetingText"};
    Field<Image> officeFactoryPicture{"officeFactoryPicture"};
    Field<Label> officeFactoryCoinsText{"officeFactoryCoinsText"}, officeFactoryHeartsText{"officeFactoryHeartsText"};
    Field<Button> buyOfficeFactoryBtn{"buyOfficeFactoryBtn"}, exitOfficeFactoryBtn{"exitOfficeFactoryBtn"};

    Field<RocketLabManager> rocketLabManager{"rocketLabManager"};
    Field<RocketContract> rocketContract{"rocketContract"};
    Field<FreeBackpackTimer> freeBackpackTimer{"freeBackpackTimer"};
    Field<RewardsTimer> rewardsTimer{"rewardsTimer"};

    // Kept at hand for the screens; the office itself does nothing with them.
    Ref<Button> setting_Btn, exitMainButtons_Btn, shopExitBtn;
    Ref<Button> frameScrollBackButton, frameScrollNextButton, frameScrollTopButton, frameScrollDownButton;
    Ref<Node> myActive_Btns, lockContract, lockMyCompanies, rocket_Panel;

    /// The buttons' hub: "EmployeesOn", "EmployeesOff", "BikeName", "BikeNameOff", "NewFrameOn", "NewFrameOff",
    /// "RatingOn", "RatingOff", "MarketingOn", "MarketingOff", "NewsOn", "InfoOn", "InfoOff", "Spinner", "RocketOn",
    /// "RocketOff". Any other key does nothing.
    void MouseClick(std::string_view key);

    // Panels (UIManager.cpp).
    void EmployeesOn();
    void EmployeesOff();
    void NewFrameOn();
    void NewFrameOff();
    void RatingOn();
    void RatingOff();
    void MarketingOn();
    void MarketingOff();
    void NewsOn();
    void InfoOn();
    void InfoOff();
    void RocketLabOn();
    void RocketLabOff();
    void OpenMyBikeScene();
    void CloseMyBikeScene();
    void CloseMyBikeScene2();
    void OpenMainMenu();
    void MessageBeforBankruptInvestorsOn();
    void MessageBeforBankruptInvestorsOff();

    void ButtonSoundOn();
    void ToggleSoundOn();
    void SliderSoundOn();
    void LockedButtonSoundOn();

    // Which buttons exist and can be pressed, and the home menu (UIManagerButtons.cpp).
    void AllButtonaOnStart();
    void StockTickerOnOff();
    void OnStartButtonsActiveOn();
    void AllButtonsInterectableOn();
    void AllButtonsInterectableOff();
    void AfterCloseCreatBike();
    void OnSellingStartButtonsOn();
    void HomeButtonsOn();
    void OnMenuButtonOn();
    void HomeButtonsExitButton();
    void OnMenuButtonExitBtn();
    void HomeButtonsOff();
    void HomeMenuCloseAfterSellingStart();

    // Backgrounds (UIManagerBackgrounds.cpp).
    void SparksAnimOn();
    void SparksAnimOff();
    void StoresAnimOn();
    void StoresAnimOff();

    // From a finished design to a closed sale (UIManagerSales.cpp).
    void CloseCreatBikeMenu();
    void CloseCreatBikeMenuAndSellAgain();
    void MessageBeforPrezentacionOn();
    void MessageBeforPrezentacionOff();
    void MessageBeforPrezentacionOnlyOff();
    Routine Prezentacion();
    void MessageBeforReviewOn();
    void MessageBeforReviewOff();
    void ReviewOn();
    void ReviewOff();
    Routine ReviewSlow();
    void StartReviewFast();
    void ReviewFastOn();
    void MessageBeforCopiesAmountOn();
    void MessageBeforCopiesAmountOff();
    void OpenSliderCopies();
    void CopiesOn();
    void CloseSliderCopies();
    void SellingOff2();
    void MessageBeforSellingOn();
    void MessageBeforSellingOff();
    void SellingOff();
    void MessageBeforSellingCloseOn();
    void MessageBeforSellingCloseOff();
    void StoreOff();

    // Buildings (office/buildings).
    /// These three take a place in `buildings`.
    void OfferBuilding(int index);
    void BuyBuilding(int index);
    void CelebrateBuilding(int index);
    void MessageOfficeUpdateOn() { OfferBuilding(0); }
    void MessageMiniFactoryOn() { OfferBuilding(1); }
    void MessageMegaFactoryOn() { OfferBuilding(2); }
    void MessageGigaFactoryOn() { OfferBuilding(3); }
    void MessageOfficeUpdateYes() { BuyBuilding(0); }
    void MessageMiniFactoryYes() { BuyBuilding(1); }
    void MessageMegaFactoryYes() { BuyBuilding(2); }
    void MessageGigaFactoryYes() { BuyBuilding(3); }
    void OfficeFactoryMessBoxOn();
    void OfficeFactoryMessBoxOff();
    void OfficeFactoryGreetingOn();
    void OfficeFXOn() { CelebrateBuilding(0); }
    void MiniFactoryFXOn() { CelebrateBuilding(1); }
    void MegaFactoryFXOn() { CelebrateBuilding(2); }
    void GigaFactoryFXOn() { CelebrateBuilding(3); }

private:
    void OnCreated() override;
    void Start() override;
    void Update(float seconds) override;

    void OpenNaming();
    /// True when the staff has just grown enough for it.
    static bool ReachLevel2();
    void ResumeBatchChoice();
    void CloseWheelIfOpen();
    void CloseLaunchChooserIfOpen();
    void ShowCanvases(bool shown);
    void ShowOfficeButtons(bool shown);
    void SetHomeUsable(bool usable);
    void SetMarketingUsable(bool usable);
    void WithdrawMarketing();
    void ShowAssets();
    void ReturnToOffice();

    void LeaveWorkshop();
    void SayLater(float seconds, bool UIManager::*waiting, const char* key);
    bool ClosePresentationBox();
    void RevealReviewCard(std::size_t card);
    void ShowStaffNotice();
    void LightMassProductionLine();
    void StartSalesRun();
    void CloseLaterSale();
    void CloseFirstSale();
    void FinishFirstSale();

    DelayedHides hides_{*this};
    RoutineId coveringOffice_{};
    RoutineId startingSale_{};

    void ShowBuildingGreeting(bool greeting);
    CountUp buildingCharge_;
};

}  // namespace wm
