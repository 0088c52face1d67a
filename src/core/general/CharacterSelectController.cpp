/*
 * Steps through the characters in a ring, showing the chosen one's picture and name at once while
 * the background colour glides towards its own. Confirming fades to black and hands the scene
 * change to the fade.
 */
#include "core/general/CharacterSelectController.h"

#include <fmt/format.h>

#include "core/general/AudioManager.h"
#include "core/general/FadeManager.h"
#include "platform/scene/Director.h"
#include "platform/services/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {

void CharacterSelectController::Start() {
    if (characterLists.empty()) return;
    UpdateCharacterSelect();
    AudioManager::Instance().PlayMusicWithFade(characterSelectMusic, 1);
}

void CharacterSelectController::Update(float seconds) {
    if (characterLists.empty()) return;
    // At speed 10, a frame of 0.02 seconds covers a fifth of the colour still to go; from 0.1
    // seconds the clamp lands exactly on it.
    const float share = Clamp01(seconds * backgroundColorTransitionSpeed);
    backgroundColor->SetColor(Mix(backgroundColor->GetColor(), desiredColor, share));
}

void CharacterSelectController::Step(int by) {
    if (characterLists.empty()) return;
    const auto count = static_cast<int>(characterLists.size());
    // Adding the count keeps the remainder from going negative: of four characters, left from 0
    // gives 3, and right from 3 gives 0.
    selectedCharacterIndex = (selectedCharacterIndex + by + count) % count;
    UpdateCharacterSelect();
    AudioManager::Instance().PlaySFX(arrowClickSFX);
}

void CharacterSelectController::UpdateCharacterSelect() {
    if (characterLists.empty()) return;
    characterSplash->SetPicture(Selected().splash);
    characterName->SetText(Selected().characterName);
    desiredColor = Selected().characterColor;
}

void CharacterSelectController::ConfirmSelection() {
    if (characterLists.empty()) return;
    FadeManager::Instance->FadeOut(2, color::black, ToGame);
    LogInfo(fmt::format("Character {}:{} has been chosen", selectedCharacterIndex, Selected().characterName));
}

// Static, so the fade can call it without holding this controller.
void CharacterSelectController::ToGame() { Director::Current().LoadScene("Game"); }

auto CharacterSelectController::Selected() const -> const CharacterSelectObject& {
    return characterLists.at(static_cast<std::size_t>(selectedCharacterIndex));
}

}  // namespace wm
