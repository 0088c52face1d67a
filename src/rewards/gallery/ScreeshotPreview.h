#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/scene/Component.h"
#include "platform/services/Audio.h"

namespace wm {

/// The gallery of the pictures that the player took of their bikes. It lists them when it is first opened.
class ScreeshotPreview : public Component {
public:
    static inline Ref<ScreeshotPreview> Instance;

    Field<Node> panel{"panel"};
    Field<Image> listBgImage{"listBgImage"};
    Field<Button> left_btn{"left_btn"};
    Field<Button> right_btn{"right_btn"};
    Field<Label> unsoldBike_txt{"unsoldBike_txt"};
    Field<Label> position_txt{"position_txt"};
    Field<Node> album{"album"};          ///< Shown when there are pictures...
    Field<Node> emptyNote{"emptyNote"};  ///< ...and this when there are none.
    AudioSnapshot Normal = AudioSnapshot::Normal;
    std::vector<std::string> files;
    int whichScreenShotIsShown = 0;

    void Open();
    void Close();
    void NextPicture() { Browse(1); }
    void PreviousPicture() { Browse(-1); }
    void GetPictureAndShowIt();
    /// Nothing for a file that is missing or no picture.
    static std::optional<Bitmap> GetScreenshotImage(const std::string& filePath);

private:
    void Start() override;
    void Browse(int step);
};

}  // namespace wm
