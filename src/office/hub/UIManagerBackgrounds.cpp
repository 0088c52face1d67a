/*
 * Shows the background of the largest building owned, starts or stops the work animated on it, and
 * does the same swap for the stores during a sale. SparksAnimOn and SparksAnimOff are a pair that
 * looks up the current building anew on each call, so a purchase between them takes effect at the
 * next SparksAnimOn. Both also switch fansTimer, which runs only while the office is in view as
 * far as these two are concerned.
 */
#include "office/hub/UIManager.h"

#include "core/effects/BgAnimation.h"
#include "core/record/SaveData.h"
#include "management/calendar/Expences.h"
#include "management/staff/EmployeesManager.h"
#include "office/hub/OfficeManners.h"

namespace wm {

using namespace office;

namespace {

// One building with its background and its animation. The two functions look up their animation's
// Instance when called, so the table itself does not depend on those objects existing yet.
struct Premises {
    Field<Node> UIManager::*background;
    bool SaveData::*owned;  ///< Null for the first office.
    float startDelay;
    void (*startWork)();
    void (*stopWork)();
};

/// From the smallest to the largest.
constexpr Premises premises[] = {
    {&UIManager::bg_Img, nullptr, 0.5f, [] { BgAnimation::Instance->HammerAnimOn(); },
        [] { BgAnimation::Instance->HammerAnimOff(); }},
    {&UIManager::bgOfficeUpdate_Img, &SaveData::isOfficeUpdate, 0,
        [] { BgAnimationOfficeUpdate::Instance->ZvarkaSmallOn(); },
        [] { BgAnimationOfficeUpdate::Instance->ZvarkaSmallOff(); }},
    {&UIManager::bgMiniFactory_Img, &SaveData::isMiniFactory, 0.5f,
        [] { BgAnimationMiniFactory::Instance->ZvarkaOn(); }, [] { BgAnimationMiniFactory::Instance->ZvarkaOff(); }},
    {&UIManager::bgMegaFactory_Img, &SaveData::isMegaFactory, 0.5f,
        [] { BgAnimationMegaFactory::Instance->ZvarkaOn(); }, [] { BgAnimationMegaFactory::Instance->ZvarkaOff(); }},
    {&UIManager::bgGigaFactory_Img, &SaveData::isGigaFactory, 0.5f,
        [] { BgAnimationGigaFactory::Instance->ZvarkaOn(); }, [] { BgAnimationGigaFactory::Instance->ZvarkaOff(); }},
};

// The last owned row wins, so the order of the table is the ranking. With isOfficeUpdate and
// isMegaFactory set the result is the mega factory, even if isMiniFactory is not; with nothing set
// it is the first row.
const Premises& LargestOwned() {
    const Premises* largest = premises;
    for (const Premises& building : premises) {
        if (building.owned != nullptr && Record().*building.owned) largest = &building;
    }
    return *largest;
}

}  // namespace

void UIManager::SparksAnimOn() {
    const Premises& current = LargestOwned();
    for (const Premises& building : premises) {
        // Both references point into the same array, so a lower address means a smaller building.
        // Only smaller ones can have been at work before a purchase, and the larger are merely
        // hidden.
        if (&building < &current) building.stopWork();
        if (&building != &current) (this->*building.background)->Hide();
    }
    Node& background = *(this->*current.background);
    hides_.Show(background);
    ScaleIn(background);
    // Only the updated office has no delay and starts at once; the others wait until the
    // background's half second of growing is over.
    if (current.startDelay > 0) {
        After(current.startDelay, current.startWork);
    } else {
        current.startWork();
    }

    designRating_img->Hide();
    companyName->SetVisible(!isProducing && !isPrototyping && !Record().isGigaFactory);
    Expences::Instance->fansTimer = true;
    EmployeesManager::Instance->UpdateEmployeesAvatars();
}

void UIManager::SparksAnimOff() {
    const Premises& current = LargestOwned();
    Node& background = *(this->*current.background);
    ScaleOut(background, 0.5f);
    current.stopWork();
    // Later than the 0.5 seconds of shrinking, so the node is hidden only once it has reached zero
    // scale.
    hides_.HideAfter(0.9f, background);
    Expences::Instance->fansTimer = false;
}

void UIManager::StoresAnimOn() {
    const SaveData& record = Record();
    // The big store is tested first, so it wins when both purchases are recorded.
    Node& store = record.isBigStorePurchased ? *bgBigStore_Img
        : record.isSmallStorePurchased       ? *bgSmallStore_Img
                                             : *bgStore_Img;
    for (const Ref<Node>& other : {bgStore_Img, bgSmallStore_Img, bgBigStore_Img}) other->SetVisible(other == &store);
    ScaleIn(store);
    designRating_img->Hide();
    companyName->Hide();
}

void UIManager::StoresAnimOff() {
    // All three, since a larger store may have been won while the sale ran.
    for (const Ref<Node>& store : {bgStore_Img, bgSmallStore_Img, bgBigStore_Img}) {
        // A ScaleIn still running would overwrite the zero set next. That zero lets the next
        // StoresAnimOn grow its store from nothing.
        store->CancelTweens();
        store->SetScale(0);
        store->Hide();
    }
}

}  // namespace wm
