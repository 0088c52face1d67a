/*
 * Shows the secretary's one-page messages about dreams, money, selling, the map and the companies,
 * and runs the dream chooser. A message is a constant that ties a flag of Dialogues to a text key,
 * and its On and Off methods hand the same constant to Open and Dismiss, so both must name the
 * same one. What should happen once is remembered in Record(), which the methods test or set
 * around the message. Steps that wait for an animation or another panel go through After, so a
 * method can return before its last effects are seen.
 */
#include "office/secretary/Dialogues.h"

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "expansion/map/MapPanelOnOff.h"
#include "expansion/map/MapUpdater.h"
#include "management/dreams/DreamsManager.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/OfficeManners.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Message.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace wm {

using namespace office;

namespace {

using D = Dialogues;

// The flag is a pointer to a member, not to a bool inside some object, so these constants can be
// built at compile time and used with whichever Dialogues opens them. The refusals built here also
// set closesSilently, which the messages written out by hand leave at its default.
constexpr Message NotFounded(bool D::*flag, const char* key) {
    return {.flag = flag, .pages = {key}, .closesSilently = true};
}

constexpr Message firstDream{&D::isSecretaryClickDreamTut, {"Secretary_FirstAchievementTut_1"}};
constexpr Message checkBalance{&D::isSecretaryCheckBalance, {"Secretary_CheckBalance"}};
constexpr Message nextDream{&D::isSecretaryAfterDreamBought, {"Secretary_AfterDreamBought"}};

constexpr Message stockMarket{&D::isSecretaryIPOMarket, {"Secretary_IPO"}};
constexpr Message sellingTips{&D::isSecretarySellingTips, {"Secretary_SellingTips"}};
constexpr Message newsTips{&D::isSecretaryMarketNewsTips, {"Secretary_SellingMarketNewsTips"}};
constexpr Message noMoneyForAds{&D::isSecretaryNoMoneyForAds, {"Secretary_NoMoneyForAds"}};
// The third value picks the box. Messages without it take the default of Message.
constexpr Message noDesignRating{&D::isSecretaryNoEmployeeRating, {"Secretary_NoDesingRating"}, Message::Box::Bubble};

constexpr Message selectCountry{&D::isSelectCountry, {"Secretary_Map_SelectCountry"}, Message::Box::Map};
constexpr Message wellPlaced{&D::isWellDoneBoss, {"Secretary_Map_WellDoneBoss"}, Message::Box::Map};
constexpr Message goToMap{&D::isSetupObjectOnTheMap, {"MyCompanies_NowMoveToMap"}};
constexpr Message noSharing = NotFounded(&D::isSharingPurchased, "Secretary_SharingNotPurchasedYet");
constexpr Message noSatellites = NotFounded(&D::isSkynetPurchased, "Secretary_SkynetNotPurchasedYet");
constexpr Message noSpaceCompany = NotFounded(&D::isSpaceCompanyPurchased, "Secretary_SpaceCompanyNotRegisteredYet");
constexpr Message noSpaceport{&D::isNoStarBaseYet, {"Secretary_NoStarBaseYet"}};
constexpr Message noLand{&D::isNotEnaughtLand, {"Secretary_SpaceportLand"}};
constexpr Message noRocketCards{&D::isSecretaryRocketNoCards, {"Secretary_RocketNoCards"}};

}  // namespace

// Dreams.

void Dialogues::ClickDreamTutOn() { Open(firstDream); }

void Dialogues::ClickDreamTutOff() {
    Dismiss(firstDream);
    // While the free dream waits, taking it ends the tutorial, on the dreams' own timings: the balance tip 3.5 s and
    // the office's buttons 5 s after the dream (DreamsManager::EndDreamTutorial).
    if (!Record().isSmallDream0) return;
    // Reached when isSmallDream0 is set; otherwise the tap has closed the message and nothing is
    // recorded. Counted from this tap, the balance tip comes after 1.3 s and the office buttons
    // work again after 2 s, so 0.7 s after the tip.
    Record().isSmallFirstDreamTut = true;
    Game::Instance->OnSaveGame();
    After(1.3f, [this] { MessageCheckBalanceOn(); });
    After(2, [] { UIManager::Instance->AllButtonsInterectableOn(); });
}

void Dialogues::MessageCheckBalanceOn() {
    // The flag is set when the tip is closed, not when it is opened, so a tip that was not closed
    // can come again.
    if (Record().isCheckBalance) return;
    Open(checkBalance);
    checkBalancePointArrow->Show();
}

void Dialogues::MessageCheckBalanceOff() {
    Dismiss(checkBalance);
    Record().isCheckBalance = true;
    Game::Instance->OnSaveGame();
}

void Dialogues::AfterDreamBought() {
    // The old choice is wiped at once, not after the 4 s wait, so the choice made later in
    // DreamPanelOff starts from a cleared family.
    family::isBigDream.Fill(false);
    After(4, [this] { Open(nextDream); });
}

void Dialogues::AfterDreamBoughtOff() {
    Dismiss(nextDream);
    ShowDreamChooser();
}

void Dialogues::AfterDreamNotAppears() {
    Play({Sound::MessageOff});
    ShowDreamChooser();
}

// AfterHiredOff ends here too. The slide starts after 0.3 s and takes 1 s, so it is over at 1.3 s.
// The scroll goes to page 1 at 0.8 s, in the middle of the slide, and back to page 0 at 1.3 s,
// just as the panel arrives.
void Dialogues::ShowDreamChooser() {
    Play({Sound::OkButton});
    hides_.Show(*dreamBg_Panel);
    dreamPanel->MoveYTo(dreamChooserInY, 1).With(Ease::InOutBack).Delay(0.3f);
    // A glimpse of the second page shows that there is more than one.
    After(0.8f, [this] { dreamScroll->GoToPanel(1); });
    After(1.3f, [this] { dreamScroll->GoToPanel(0); });
}

void Dialogues::DreamPanelOff() {
    Play({Sound::OkButton, Sound::MenuOut});
    // The page in view is the choice; no other selection is kept. Has stops a page without an
    // entry in the family from being written. The choice is stored and saved before DreamsManager
    // is told to update.
    if (const int page = dreamScroll->Page(); family::isBigDream.Has(page)) family::isBigDream[page] = true;
    Game::Instance->OnSaveGame();
    DreamsManager::Instance->BigDreamUpdate();
    dreamPanel2->Show();
    dreamPanel->MoveYTo(dreamChooserOutY, 0.5f).With(Ease::InOutBack);
    // The panel needs 0.5 s to leave, and the background stays for 1 s so that it does not vanish
    // behind a moving panel.
    hides_.HideAfter(1, *dreamBg_Panel);
}

void Dialogues::DiscriptonUpdate() {
    Play({Sound::MessageOff});
    int page = 0;
    // Descriptions are numbered from 0 like the pages. On page 1 the first is compared as 0 and
    // hidden, the second as 1 and shown. A page without a description hides them all.
    for (const Ref<Node>& description : discriptionText) description->SetVisible(page++ == dreamScroll->Page());
}

// Tips and refusals.

void Dialogues::IPOMarketMessageOn() {
    // The exchange sets the flag and returns its old value, so the first call opens the message
    // and later ones do nothing.
    if (!std::exchange(Record().isIPO, true)) Open(stockMarket);
}

void Dialogues::IPOMarketMessageOff() { Dismiss(stockMarket); }

void Dialogues::MessageSellingTipsOn() { Open(sellingTips); }

void Dialogues::MessageSellingTipsOff() {
    Dismiss(sellingTips);
    Game::Instance->OnSaveGame();
}

void Dialogues::MessageMarketNewsTipsOn() { Open(newsTips); }

void Dialogues::MessageMarketNewsTipsOff() {
    Dismiss(newsTips);
    Game::Instance->OnSaveGame();
}

void Dialogues::MessageBeforNoMoneyMarketingOn() { Open(noMoneyForAds); }
void Dialogues::MessageBeforNoMoneyMarketingOff() { Dismiss(noMoneyForAds); }
void Dialogues::MessageNoEmployeeRatingOn() { Open(noDesignRating); }
void Dialogues::MessageNoEmployeeRatingOff() { Dismiss(noDesignRating); }

// The map and the companies.

void Dialogues::SelectCountryOn() { Open(selectCountry); }
void Dialogues::SelectCountryOff() { Dismiss(selectCountry); }
void Dialogues::WellDoneBossMapOn() { Open(wellPlaced); }
void Dialogues::WellDoneBossMapOff() { Dismiss(wellPlaced); }

// The map button comes and goes with this message, so close it through SetupObjectOnTheMapOff, as
// AfterChargeSharingMapPanelOn does, or the button stays behind.
void Dialogues::SetupObjectOnTheMapOn() {
    Open(goToMap);
    map_Btn->Show();
}

void Dialogues::SetupObjectOnTheMapOff() {
    Dismiss(goToMap);
    map_Btn->Hide();
}

void Dialogues::AfterChargeSharingMapPanelOn() {
    UIManager::Instance->MouseClick("InfoOff");
    UIManager::Instance->AllButtonsInterectableOn();
    MapPanelOnOff::Instance->MapPanelOn();
    // The companies panel and the message go half a second after the map is told to open. The
    // map's UI is refreshed at 1 s, when both have been told to close.
    After(0.5f, [this] {
        InfoButtonsManager::Instance->MyCompaniesOff();
        SetupObjectOnTheMapOff();
    });
    After(1, [] { MapUpdater::Instance->UpdateMapUI(); });
}

void Dialogues::SharingNotPurchasedYetOn() { Open(noSharing); }
void Dialogues::SharingNotPurchasedYetOff() { Dismiss(noSharing); }
void Dialogues::SkynetNotPurchasedYetOn() { Open(noSatellites); }
void Dialogues::SkynetNotPurchasedYetOff() { Dismiss(noSatellites); }

void Dialogues::SpaceCompanyNotPurchasedYetOn() {
    Open(noSpaceCompany);
    registerSpaceCompany_Btn->Show();
    // Add keeps the handlers already there, so each opening must be followed by
    // SpaceCompanyNotPurchasedYetOff, which clears them, before the next one. Two openings in a
    // row would make one tap run the action twice.
    registerSpaceCompany_Btn->onTap.Add([] { InfoButtonsManager::Instance->MyCompanieSpaceMissionOn(); });
}

void Dialogues::SpaceCompanyNotPurchasedYetOff() {
    Dismiss(noSpaceCompany);
    registerSpaceCompany_Btn->onTap.Clear();
    registerSpaceCompany_Btn->Hide();
}

void Dialogues::MessageNostarBaseYetOn() { Open(noSpaceport); }
void Dialogues::MessageNostarBaseYetOff() { Dismiss(noSpaceport); }

void Dialogues::NotEnaughtLandOn() {
    Play({Sound::NewsNotification});
    Open(noLand);
}

void Dialogues::NotEnaughtLandOff() {
    Dismiss(noLand);
    // Closing this refusal takes the player to the map panel.
    MapPanelOnOff::Instance->MapPanelOn();
}

void Dialogues::RocketNoCardsMessageOn() {
    // IPOMarketMessageOn tests this same flag, so once this message has opened, the stock market
    // one stays shut.
    Record().isIPO = true;
    Open(noRocketCards);
}

void Dialogues::RocketNoCardsMessageOff() { Dismiss(noRocketCards); }

}  // namespace wm
