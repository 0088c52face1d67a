/*
 * Runs a share as one routine: the derived class's Prepare writes a PNG and sets file_, and the
 * system's share sheet then receives it with the subject and message. isProcessing turns away
 * further requests until the routine has ended and the game has focus again.
 */
#include "rewards/gallery/PictureSharer.h"

#include "core/sound/SoundManager.h"
#include "platform/draw/Art.h"
#include "platform/scene/Director.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Opener.h"

namespace wm {

void PictureSharer::OnShareButtonClick() {
    SoundManager::PlaySound(Sound::ButtonClick);
    screenshotName = name_;
    shareSubject = shareMessage = " ";
    ShareScreenshot();
}

void PictureSharer::ShareScreenshot() {
    if (!isProcessing) StartRoutine(Share());
}

Routine PictureSharer::Share() {
    isProcessing = true;
    co_await NextFrame();
    try {
        co_await Prepare();
        Opener().Share({file_, shareSubject, shareMessage, "Share your high score"});
    } catch (const std::exception&) {
        // The failure ends here so that the routine still reaches its last line. Otherwise
        // isProcessing would stay true and ShareScreenshot would ignore every later request.
        ReportFailure();
    }
    while (!isFocus) co_await NextFrame();
    isProcessing = false;
}

Routine ShareImage::Prepare() {
    const Art& poster = Art::Named("rewards/" + screenshotName);
    // Rasterised at the poster's own size, with fractions of a pixel cut off.
    const Bitmap picture = RasteriseSvg(
        ReadFile(poster.File()).value_or(""), static_cast<int>(poster.Size().x), static_cast<int>(poster.Size().y));
    file_ = DataFolder() + "/" + Clock().LocalNow().Format(StampForm::ShareName) + ".png";
    WriteFileAtomically(file_, EncodePng(picture));
    co_return;
}

Routine ShareScreen::Prepare() {
    co_await Seconds(0.25f);
    // The name is fixed, so each capture goes to the same path, unlike the poster's time-stamped
    // one.
    file_ = DataFolder() + "/" + screenshotName;
    WriteFileAtomically(file_, EncodePng(Director::Current().Capture()));
    co_await Seconds(0.25f);
}

}  // namespace wm
