/*
 * Shows a dated card, captures it a frame later, hands the strip to the share sheet, then brings
 * the panels back and pays the reward. ShareScore must set the message and the date before it
 * starts the routine, which reads or captures both.
 */
#include "rewards/gallery/ShareOnSocialMedia.h"

#include <algorithm>

#include "core/effects/vfxController.h"
#include "core/money/Game.h"
#include "office/secretary/Dialogues.h"
#include "platform/scene/Director.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Opener.h"
#include "platform/ui/Label.h"

namespace wm {

void ShareOnSocialMedia::ShareScore() {
    Dialogues::Instance->ArrowShareOff();
    ShowCard(true);
    shareMessage = "This is my new E-Bike from Wattmoor!";
    const CivilTime today = Clock().LocalNow().Civil();
    dateText->SetText(std::to_string(today.day) + "/" + std::to_string(today.month) + "/" + std::to_string(today.year));
    StartRoutine(TakeScreenShotAndShare());
}

Routine ShareOnSocialMedia::TakeScreenShotAndShare() {
    // The card has only just been made visible; it needs a frame to be drawn before the capture
    // can contain it.
    co_await NextFrame();
    Guarded([this] {
        const std::string file = CacheFolder() + "/sharedImage.png";
        WriteFileAtomically(file, EncodePng(CardStrip(Director::Current().Capture())));
        Opener().Share({file, "Wattmoor!", shareMessage});
    });
    // Stands outside the guarded block, so a failure caught there does not leave the card on the
    // screen.
    ShowCard(false);
    Game::Instance->RewardCoins(shareReward);
    vfxController::Instance->FxCoins();
}

void ShareOnSocialMedia::ShowCard(bool shown) {
    preShare_Panel->SetVisible(!shown);
    dataInfo->SetVisible(!shown);
    share_Panel->SetVisible(shown);
    ebikeLogo->SetVisible(shown);
}

Bitmap ShareOnSocialMedia::CardStrip(const Bitmap& screen) {
    constexpr int bytesPerPixel = 4;
    // A height plus its third is 4/3 of it. A 1920 by 1080 screen gives 1080 + 360 = 1440 columns;
    // one of 1000 by 900 would need 1200 and is held to its own 1000.
    Bitmap strip = Bitmap::Blank(std::min(screen.height + screen.height / 3, screen.width), screen.height);
    for (int y = 0; y < strip.height; ++y) {
        // Each row starts at the column where the strip begins, 1920 - 1440 = 480 in the wide
        // case, which keeps the right edge.
        std::copy_n(screen.At(screen.width - strip.width, y), strip.width * bytesPerPixel, strip.At(0, y));
    }
    return strip;
}

}  // namespace wm
