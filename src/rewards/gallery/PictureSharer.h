#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

/// Writes a picture to a file and hands that to the system's share sheet, one at a time.
class PictureSharer : public Component {
public:
    bool isFocus = true;
    std::string shareSubject;
    std::string shareMessage;
    bool isProcessing = false;
    std::string screenshotName;

    void OnShareButtonClick();
    void ShareScreenshot();

protected:
    explicit PictureSharer(std::string name) : name_(std::move(name)) {}

    /// Writes the picture and sets `file_`.
    virtual Routine Prepare() = 0;

    std::string file_;

private:
    void OnFocus(bool focused) override { isFocus = focused; }
    Routine Share();

    std::string name_;
};

/// Shares the game's poster.
class ShareImage : public PictureSharer {
public:
    ShareImage() : PictureSharer("Share") {}

private:
    Routine Prepare() override;
};

/// Shares the whole screen.
class ShareScreen : public PictureSharer {
public:
    ShareScreen() : PictureSharer("Screen.png") {}

private:
    Routine Prepare() override;
};

}  // namespace wm
