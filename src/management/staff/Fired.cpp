/*
 * Frees one desk: its flag is cleared, then the head count is lowered and saved, and only then
 * does EmployeesManager rebuild the panel from the record.
 */
#include "management/staff/Fired.h"

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "management/staff/EmployeesManager.h"

namespace wm {

void Fired::GetFired(int desk) {
    family::isHired[desk] = false;
    FiredData();
    EmployeesManager::Instance->GetHired();
}

void Fired::FiredData() {
    --Record().employeeQuantity;
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::OkButton);
    Game::Instance->OnSaveGame();
    Game::Instance->UpdateUI();
}

}  // namespace wm
