#include "platform/draw/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Display.h"
#include "platform/draw/Painter.h"
#include "platform/scene/Scene.h"

namespace wm {

float Renderer::PixelsPerUnit() const {
    const Vec2 pixels = display_.PixelSize();
    return std::min(pixels.x / Scene::smallestCanvas.x, pixels.y / Scene::smallestCanvas.y);
}

Vec2 Renderer::CanvasSize() const {
    const Vec2 size = display_.PixelSize() / PixelsPerUnit();
    return {std::round(size.x), std::round(size.y)};
}

Vec2 Renderer::ToCanvas(Vec2 pixel) const { return (pixel - display_.PixelSize() / 2) * Vec2{1, -1} / PixelsPerUnit(); }

Vec2 Renderer::ToPixel(Vec2 canvas) const { return canvas * Vec2{1, -1} * PixelsPerUnit() + display_.PixelSize() / 2; }

const DrawList& Renderer::Compose(Scene& scene, float brightness, Pictures pictures) {
    scene.SetCanvasSize(CanvasSize());
    scene.Layout();
    // A frame drawn only with all its pictures takes in every one that is ready: it has no present to make.
    textures_.BeginFrame(pictures == Pictures::AsReady);
    for (int pass = 0;; ++pass) {
        Paint(scene, brightness, list_, true);
        // Painting starts the pictures it lacks; once some are ready, the frame is painted again with them. A frame
        // that is drawn only with all of them does not wait: the next one takes in what is ready by then.
        const bool again = pictures == Pictures::Complete
            ? textures_.Finish()
            : pictures == Pictures::AsReady && pass == 0 && textures_.AwaitQuickPictures();
        if (!again) return list_;
        textures_.TakeFinished();
    }
}

void Renderer::Paint(Scene& scene, float brightness, DrawList& list, bool leavingOut) {
    list.Clear();
    Painter painter(list, textures_, display_.PixelSize(), PixelsPerUnit(), leavingOut);
    Guarded([&] { scene.Root().Paint(painter); });
    painter.Brighten(brightness);
}

void Renderer::Submit(Scene& scene, float brightness, const DrawList& list) {
    if (!display_.ChecksFrames()) return display_.Submit(list);
    // With the same pictures as the frame: nothing is taken in between.
    Paint(scene, brightness, unculled_, false);
    display_.SubmitChecked(list, unculled_);
}

bool Renderer::Draw(Scene& scene, float brightness, Pictures pictures) {
    const DrawList& list = Compose(scene, brightness, pictures);
    if (pictures == Pictures::AllOrNothing && textures_.LacksPictures()) return false;
    Submit(scene, brightness, list);
    display_.Present();
    return true;
}

Bitmap Renderer::Capture(Scene& scene, float brightness, std::optional<Rect> area) {
    Rect pixels{{}, display_.PixelSize()};
    if (area)
        pixels = pixels.Intersection({ToPixel(area->At(anchor::topLeft)), ToPixel(area->At(anchor::bottomRight))});
    if (!(pixels.Width() >= 1 && pixels.Height() >= 1)) return {};
    Submit(scene, brightness, Compose(scene, brightness, Pictures::Complete));
    auto whole = [](float value) { return static_cast<int>(value); };
    return display_.ReadPixels(whole(pixels.min.x), whole(pixels.min.y), whole(pixels.Width()), whole(pixels.Height()));
}

}  // namespace wm
