/*
 * Keeps a two-state switch in step with one flag of the record. Showing the panel copies the flag
 * to the switch, and a change by the player goes back through `OnSwich`.
 */
#include "core/settings/SwichToggle.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace wm {

// Inverted: the switch is on while `isLevel1` is false.
SwichToggleHints::SwichToggleHints() : SwichToggle({.flag = &SaveData::isLevel1, .isInverted = true}) {}
SwichToggleNews::SwichToggleNews() : SwichToggle({.flag = &SaveData::isNewsOn}) {}
SwichToggleSalary::SwichToggleSalary() : SwichToggle({.flag = &SaveData::isSalaryNotification, .saves = false}) {}

void SwichToggle::OnCreated() {
    // The look in the scene is taken as the off state, so it must be read before the first `Draw`.
    handlePosition = uiHandleRectTransform->Position();
    backgroundDefaultColor = backgroundImage->GetColor();
    handleDefaultColor = handleImage->GetColor();
    toggle->onChanged.Bind([this](bool on) { OnSwich(on); });
}

/// The game sets some of these flags too, so the switch reads its own each time the panel opens.
void SwichToggle::OnShown() {
    toggle->SetOnSilently(IsOnInRecord());
    Draw(IsOnInRecord(), 0);
}

void SwichToggle::OnSwich(bool on) {
    Draw(on, 0.15f);
    // For an inverted rule, on gives true != true, so the flag becomes false.
    Record().*rule_.flag = on != rule_.isInverted;
    if (rule_.saves) Game::Instance->OnSaveGame();
}

bool SwichToggle::IsOnInRecord() const { return Record().*rule_.flag != rule_.isInverted; }

void SwichToggle::Draw(bool on, float seconds) {
    // On is the off position mirrored through the origin: (-20, 0) becomes (20, 0).
    uiHandleRectTransform->MoveTo(on ? -handlePosition : handlePosition, seconds).With(Ease::OutCubic);
    backgroundImage->SetColor(on ? backgroundActiveColor : backgroundDefaultColor);
    handleImage->SetColor(on ? handleActiveColor : handleDefaultColor);
}

}  // namespace wm
