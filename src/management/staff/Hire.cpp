/*
 * Fills one desk, or offers the next building when staff::BuildingNeededToHire names one. A hire
 * marks the desk, counts and saves the employee, rebuilds the panel and then animates the stamp.
 */
#include "management/staff/Hire.h"

#include <array>

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "management/staff/EmployeesManager.h"
#include "office/hub/UIManager.h"
#include "platform/scene/Node.h"

namespace wm {
namespace {

constexpr int lastLevelStaff = 20;

void OfferBuilding(int building) {
    // Building 0 is owned from the start and never offered, so building 1 takes entry 0.
    constexpr std::array offers{&UIManager::MessageOfficeUpdateOn, &UIManager::MessageMiniFactoryOn,
        &UIManager::MessageMegaFactoryOn, &UIManager::MessageGigaFactoryOn};
    ((*UIManager::Instance).*offers.at(static_cast<std::size_t>(building - 1)))();
}

}  // namespace

void Hire::Hiring() {
    if (const std::optional<int> building = staff::BuildingNeededToHire(Record())) return OfferBuilding(*building);

    family::isHired[index] = true;
    HiredData();
    EmployeesManager::Instance->GetHired();
    hiredStampImg->SetScale(2.2f);
    hiredStampImg->ScaleTo(1, 0.18f).With(Ease::InQuad);
}

void Hire::HiredData() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    SaveData& record = Record();
    // The count goes up before the test, so the twentieth hire itself can set off level 7;
    // isLevel7Vfx keeps it from running twice.
    if (++record.employeeQuantity >= lastLevelStaff && record.isGigaFactory && !record.isLevel7Vfx) {
        vfxController::Instance->FxLevel7();
        record.isLevel7 = true;
        record.isLevel7Vfx = true;
    }
    Game::Instance->OnSaveGame();
    Game::Instance->UpdateUI();
}

}  // namespace wm
