/*
 * Lists the picture files once, in Start, and pages through them in a ring. Browse moves
 * whichScreenShotIsShown, and GetPictureAndShowIt redraws the picture, the unsold count and the
 * position from it. Open and Close only show and hide the panel, so the place in the gallery is
 * kept between visits.
 */
#include "rewards/gallery/ScreeshotPreview.h"

#include "core/record/SaveData.h"
#include "core/sound/SoundManager.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace wm {

void ScreeshotPreview::Start() {
    Audio().TransitionTo(Normal, 5);
    files = ListFiles(DataFolder() + "/e-bike");
    album->SetVisible(!files.empty());
    emptyNote->SetVisible(files.empty());
    left_btn->SetVisible(files.size() > 1);
    right_btn->SetVisible(files.size() > 1);
    // With no files, the at() in GetPictureAndShowIt would throw.
    if (!files.empty()) GetPictureAndShowIt();
}

void ScreeshotPreview::Open() {
    SoundManager::PlaySound(Sound::ButtonClick);
    panel->Show();
}

void ScreeshotPreview::Close() {
    SoundManager::PlaySound(Sound::MenuOut);
    panel->Hide();
}

void ScreeshotPreview::Browse(int step) {
    // Also keeps the remainder below from dividing by zero.
    if (files.empty()) return;
    const int count = static_cast<int>(files.size());
    // In C++ the remainder of a negative number is not positive, so count is added first. With 5
    // pictures, a step back from 0 gives (0 - 1 + 5) % 5 = 4, and a step on from 4 gives (4 + 1 +
    // 5) % 5 = 0.
    whichScreenShotIsShown = (whichScreenShotIsShown + step + count) % count;
    GetPictureAndShowIt();
    SoundManager::PlaySound(Sound::MessageOff);
}

void ScreeshotPreview::GetPictureAndShowIt() {
    const int position = whichScreenShotIsShown;
    if (std::optional<Bitmap> picture = GetScreenshotImage(files.at(position))) {
        listBgImage->SetPhoto(std::move(*picture));
    } else {
        // Clears the last photo, which would otherwise stay up beside this file's position and
        // count.
        listBgImage->SetPicture({});
    }
    // Pictures beyond the history show 0 instead of reading past its end.
    const int unsold = position < historyLength ? Record().arrayUnsoldBikes[position] : 0;
    unsoldBike_txt->SetText("Unsold Bikes " + std::to_string(unsold));
    position_txt->SetText(Phrase("Gallery_Position")
                              .With("number", std::to_string(position + 1))
                              .With("count", std::to_string(files.size())));
}

std::optional<Bitmap> ScreeshotPreview::GetScreenshotImage(const std::string& filePath) {
    const std::optional<std::string> bytes = ReadFile(filePath);
    if (!bytes) return std::nullopt;
    // Tested before decoding, so a picture that is too large costs no more than the reading of its
    // file.
    if (IsPngLargerThan(*bytes, largestPngSide)) {
        const auto [width, height] = *PngSize(*bytes);
        LogWarning(
            filePath + " is " + std::to_string(width) + " by " + std::to_string(height) + " pixels, too large to show");
        return std::nullopt;
    }
    return DecodePng(*bytes);
}

}  // namespace wm
