/*
 * Shows the final panel of a design and closes it after a wait, unless the player has closed it
 * sooner. The picture path first swaps the button for the rating, captures the screen and raises
 * onCaptured, then joins the same wait as the plain path.
 */
#include "sales/rating/TakeScreenshot.h"

#include <stdexcept>

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Director.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/ui/Label.h"
#include "sales/history/CalendarDateText.h"

namespace wm {
namespace {

constexpr float secondsUntilClosing = 13;

void WritePicture(const std::string& path) {
    try {
        // A failed capture or write ends in a log entry, so CaptureIt still restores the panel and
        // goes on to the wait.
        WriteFileAtomically(path, EncodePng(Director::Current().Capture()));
    } catch (const std::exception& error) {
        LogWarning(std::string("The picture could not be kept: ") + error.what());
    }
}

}  // namespace

void TakeScreenshot::LastPanelOn() {
    SoundManager::PlaySound(Sound::ButtonClick);
    Dialogues::Instance->ArrowShareOff();
    OpenFinalPanel();
    StartRoutine(AwaitConfirmation());
}

void TakeScreenshot::TakeScreenShot() {
    OpenFinalPanel();
    StartRoutine(CaptureIt());
}

void TakeScreenshot::OpenFinalPanel() {
    shareSetUp_Panel->Hide();
    dateText->SetText(CalendarDateText());
    share_Panel->Show();
}

Routine TakeScreenshot::CaptureIt() {
    const std::string path =
        DataFolder() + "/e-bike/Screenshot" + Clock().LocalNow().Format(StampForm::GalleryName) + ".png";
    ratingText->Show();
    applyBtn->Hide();
    // The swap of button and rating must be drawn before the capture, which takes a frame.
    co_await NextFrame();
    WritePicture(path);
    co_await NextFrame();
    ratingText->Hide();
    onCaptured();
    co_await AwaitConfirmation();
}

Routine TakeScreenshot::AwaitConfirmation() {
    applyBtn->Show();
    finishPointArrow->SetVisible(!Record().isLevel1);
    co_await Seconds(secondsUntilClosing);
    // The panel may have been hidden during the wait, and closing it again would repeat the calls
    // to the office and the workshop.
    if (share_Panel->IsShown()) CloseCreatBike();
}

void TakeScreenshot::CloseCreatBike() {
    // This also ends a pending wait, so an old timer cannot close the panel when it is next
    // opened.
    StopAllRoutines();
    share_Panel->Hide();
    finishPointArrow->Hide();
    UIManager::Instance->CloseCreatBikeMenu();
    OpenCloseNewBikePanel::Instance->CloseCreatNewBike();
}

}  // namespace wm
