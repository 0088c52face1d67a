/*
 * Shows either a named picture or a photo, each replacing the other, and measures and draws both
 * from one natural size. A new source invalidates the layout, as its shape may differ.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/draw/Art.h"
#include "platform/draw/Painter.h"
#include "platform/ui/Layout.h"

namespace wm {

Image::Image(std::string_view picture, const ImageStyle& style) : style_(style) {
    color_ = style.tint;
    SetPicture(picture);
}

void Image::SetPicture(std::string_view name) {
    const Art* art = name.empty() ? nullptr : &Art::Named(name);
    // While a photo is shown art_ is null, so without the second test an empty name would not
    // remove the photo.
    if (art == art_ && !photo_) return;
    art_ = art;
    photo_.reset();
    InvalidateLayout();
}

std::string_view Image::PictureName() const { return art_ != nullptr ? art_->Name() : std::string_view(); }

void Image::SetPhoto(Bitmap photo) {
    art_ = nullptr;
    photo_ = photo.IsEmpty() ? nullptr : std::make_shared<const Bitmap>(std::move(photo));
    InvalidateLayout();
}

bool Image::IsMissing() const { return art_ != nullptr && !art_->Exists(); }

Vec2 Image::NaturalSize() const {
    if (photo_) return {static_cast<float>(photo_->width), static_cast<float>(photo_->height)};
    return art_ != nullptr ? art_->Size() : Vec2{};
}

Vec2 Image::MeasureContent(float width) {
    const Vec2 shape = MeasureShape(*this, NaturalSize(), width);
    return shape.x > 0 ? shape : Node::MeasureContent(width);
}

void Image::Draw(Painter& painter) {
    const Vec2 natural = NaturalSize();
    Rect rect = LocalRect();
    // With neither source the natural width is 0, so this also keeps a null art_ from being
    // dereferenced below.
    if (natural.x <= 0 || rect.IsEmpty() || fill_ <= 0) return;

    const Painter::State outer = painter.state;
    painter.state.additive = style_.additive;
    if (style_.fit != Fit::Stretch && style_.slice <= 0) {
        // A 200 by 100 picture in a 100 by 100 box gives 0.5 and 1: Contain takes 0.5 and draws
        // 100 by 50, Cover takes 1 and draws 200 by 100, clipped to the box.
        const float across = rect.Width() / natural.x, up = rect.Height() / natural.y;
        if (style_.fit == Fit::Cover) painter.Clip(rect);
        rect = Rect::Around({}, natural * (style_.fit == Fit::Cover ? std::max(across, up) : std::min(across, up)));
    }
    if (photo_) {
        painter.Photo(photo_, rect, color_);
    } else if (style_.slice > 0) {
        // The fill narrows the target rather than cropping the picture.
        painter.PictureSliced(*art_, {rect.min, rect.At({fill_, 1})}, color_, style_.slice);
    } else if (style_.sweep == Sweep::Clockwise && fill_ < 1) {
        painter.PictureSweep(*art_, rect, color_, fill_);
    } else {
        painter.Picture(*art_, rect, color_, {{}, style_.sweep == Sweep::Upward ? Vec2{1, fill_} : Vec2{fill_, 1}});
    }
    // Put back so that additive blending does not carry over to what is drawn next.
    painter.state = outer;
}

}  // namespace wm
