#pragma once

#include <memory>
#include <string_view>

#include "platform/ui/Graphic.h"
#include "platform/ui/View.h"

namespace wm {

class Art;
struct Bitmap;

enum class Fit { Contain, Cover, Stretch };
/// The way a picture is uncovered as its fill grows.
enum class Sweep { Rightward, Upward, Clockwise };

struct ImageStyle {
    Color tint = color::white;
    Fit fit = Fit::Contain;
    Sweep sweep = Sweep::Rightward;
    float slice = 0;  ///< Nine-slice: the width of the edges that are never stretched.
    bool additive = false;
};

/// Shows a picture of the art, or a photograph. Given one side, it finds the other from the picture's shape; given
/// none, it is as large as the picture declares.
class Image : public Graphic {
public:
    explicit Image(std::string_view picture = {}, const ImageStyle& style = {});

    /// An empty name shows nothing.
    void SetPicture(std::string_view name);
    std::string_view PictureName() const;
    void SetPhoto(Bitmap photo);
    bool IsMissing() const;
    const ImageStyle& Style() const { return style_; }

private:
    Vec2 MeasureContent(float width) override;
    void Draw(Painter& painter) override;
    Vec2 NaturalSize() const;

    ImageStyle style_;
    const Art* art_ = nullptr;
    std::shared_ptr<const Bitmap> photo_;
};

inline ViewOf<Image> Picture(std::string_view name = {}, const ImageStyle& style = {}) {
    return New<Image>(name, style);
}

/// A picture that covers its parent.
inline ViewOf<Image> Backdrop(std::string_view name) { return Picture(name, {.fit = Fit::Cover}).Fill(); }

}  // namespace wm
