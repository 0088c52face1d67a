/*
 * Finds the message that is waiting and calls the operation that answers it. A table pairs each
 * flag of `Dialogues` or `UIManager` with its operation, and the first row whose flag is set wins.
 * `AllMessagesClose` uses the search to answer a tap, and `AnyWaiting` uses it to tell
 * `Dialogues::Update` whether the tap catcher is still needed. A flag without a row here counts as
 * not waiting, so its box gets no taps by this way.
 */
#include "office/secretary/AllMessagesOff.h"

#include <algorithm>

#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/Portable.h"

namespace wm {
namespace {

using D = Dialogues;
using U = UIManager;

// One row of the table. Plain function pointers let rows for different owner classes share one
// type and one constant array.
struct Route {
    bool (*isWaiting)();
    void (*answer)();
};

// Finds the owning class from the type of the member pointer alone; the pointer's value is not
// used, hence the unnamed parameter. `Instance` must be set before a row is tried.
template <class Owner>
Owner& OwnerOf(bool Owner::*) {
    return *Owner::Instance;
}

// Flag and operation are template arguments, so the lambdas capture nothing and convert to the
// pointers in `Route`. Both act on the flag's owner, so a row that mixes a flag of `Dialogues`
// with an operation of `UIManager` does not compile. The operation must take no arguments.
template <auto flag, auto operation>
constexpr Route route{[] { return OwnerOf(flag).*flag; }, [] { (OwnerOf(flag).*operation)(); }};

/// When several messages wait, a tap goes to the earliest here.
constexpr Route routes[] = {
    route<&D::isSecretaryStart, &D::SecretaryStartOff>,
    route<&D::isSecretaryColorPaintTut, &D::ColorPaintOff>,
    route<&D::isSecretaryPartsOnTut, &D::AllPartsTutOff>,
    route<&D::isSecretaryPartsNotReadyTut, &D::PartsNotReadyOff>,
    route<&D::isSecretaryPriceSetTut, &D::PriceSetTutOff>,
    route<&D::isSecretaryPriceToHigh, &D::PriceToHighEYes>,  // A tap accepts the price.
    route<&D::isSecretaryShareTut, &D::ShareTutOff>,
    route<&D::isSecretaryShop, &D::MessageBeforShopOff1>,
    route<&D::isSecretaryShop2, &D::MessageBeforShopOff2>,
    route<&U::isSecretaryReview, &U::MessageBeforReviewOff>,
    route<&U::isSecretaryCopiesAmount, &U::MessageBeforCopiesAmountOff>,
    route<&D::isSecretaryEmployeeAdvice, &D::EmployeesInfoOff>,
    route<&D::isSecretaryAfterHired, &D::AfterHiredOff>,
    route<&D::isSecretaryMarketing, &D::MessageBeforAddMarketingOff>,
    route<&D::isSecretaryNoMoney, &D::MessageMinimumNoMoneyHeartsOff>,
    route<&U::isSecretarySellingClose, &U::MessageBeforSellingCloseOff>,
    route<&D::isSecretaryIPOMarket, &D::IPOMarketMessageOff>,
    route<&D::isSecretaryAfterNotHired, &D::AfterNotHiredOff>,
    route<&D::isSecretaryCheckBalance, &D::MessageCheckBalanceOff>,
    route<&D::isSecretarySellingTips, &D::MessageSellingTipsOff>,
    route<&D::isSecretaryMarketNewsTips, &D::MessageMarketNewsTipsOff>,
    route<&D::isSecretaryMassProduction, &D::MessageMassProductionOff>,
    route<&D::isSecretaryPrototype, &D::PrototypeOff>,
    route<&U::isSecretaryPrezentation, &U::MessageBeforPrezentacionOff>,
    route<&U::isSecretaryStartSelling, &U::MessageBeforSellingOff>,
    route<&D::isSecretaryFrameTypeTut, &D::FrameTypeTutOff>,
    route<&D::isSecretaryFrameAlloyTut, &D::FrameAlloyTutOff>,
    route<&D::isSecretaryAfterDreamBought, &D::AfterDreamBoughtOff>,
    route<&D::isSecretaryClickDreamTut, &D::ClickDreamTutOff>,
    route<&D::isSecretaryBankTut, &D::MessageBankTutOff>,
    route<&D::isSecretaryBankTut2, &D::MessageBankTutOff2>,
    route<&D::isSecretaryNoMoneyForAds, &D::MessageBeforNoMoneyMarketingOff>,
    route<&D::isSecretaryNoEmployeeRating, &D::MessageNoEmployeeRatingOff>,
    route<&D::isSecretaryBadNews, &D::MarketBadNewsOff>,
    route<&D::isSecretaryGoodNews, &D::MarketGoodNewsOff>,
    route<&D::is113Bikes, &D::FirstTooManyBikesOff>,
    route<&D::isSelectCountry, &D::SelectCountryOff>,
    route<&D::isAreYouSureCharger, &D::AreYouSureToBuyChargerOff>,
    route<&D::isAreYouSureSharing, &D::AreYouSureToBuySharingOff>,
    route<&D::isSharingPurchased, &D::SharingNotPurchasedYetOff>,
    route<&D::isAreYouSureRocket, &D::AreYouSureToBuyRocketOff>,
    route<&D::isSetupObjectOnTheMap, &D::SetupObjectOnTheMapOff>,
    route<&D::isWellDoneBoss, &D::WellDoneBossMapOff>,
    route<&D::isSecretaryRocketNoCards, &D::RocketNoCardsMessageOff>,
    route<&D::isNotEnaughtLand, &D::NotEnaughtLandOff>,
    route<&D::isSkynetPurchased, &D::SkynetNotPurchasedYetOff>,
    route<&D::isAreYouSureSkyNet, &D::AreYouSureToBuySkyNetOff>,
    route<&D::isNoStarBaseYet, &D::MessageNostarBaseYetOff>,
    route<&D::isSpaceCompanyPurchased, &D::SpaceCompanyNotPurchasedYetOff>,
};

const Route* FirstWaiting() {
    // The flags are read afresh on every search, so a message counts from the moment its flag is
    // raised until it is lowered.
    const Route* found = ranges::find_if(routes, [](const Route& each) { return each.isWaiting(); });
    return found == std::end(routes) ? nullptr : found;
}

}  // namespace

// One tap answers one message at most. If `isSecretaryStart` and `isSecretaryShop` are both set,
// only `SecretaryStartOff` runs; the shop message waits for a later tap, as does any message that
// the answer itself opens.
void AllMessagesOff::AllMessagesClose() {
    if (const Route* waiting = FirstWaiting()) waiting->answer();
}

// Changes nothing, so it can be polled on every update.
bool AllMessagesOff::AnyWaiting() { return FirstWaiting() != nullptr; }

}  // namespace wm
