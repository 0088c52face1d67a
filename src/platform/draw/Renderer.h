#pragma once

#include <optional>

#include "platform/draw/DrawList.h"
#include "platform/draw/TextureCache.h"

namespace wm {

class Scene;

/// Whether a frame waits for its pictures, shows what there is, or is drawn only once every picture in it is there.
enum class Pictures { AsReady, Complete, AllOrNothing };

/// Fits the canvas to a display and draws scenes on it.
class Renderer {
public:
    explicit Renderer(Display& display) : display_(display), textures_(display) {}

    float PixelsPerUnit() const;
    Vec2 CanvasSize() const;
    /// Pixels count from the top left.
    Vec2 ToCanvas(Vec2 pixel) const;
    Vec2 ToPixel(Vec2 canvas) const;

    /// Lays the scene out and turns it into triangles.
    const DrawList& Compose(Scene& scene, float brightness, Pictures pictures);
    /// False when it drew nothing, for want of a picture: the display goes on showing the last frame.
    bool Draw(Scene& scene, float brightness, Pictures pictures);
    Bitmap Capture(Scene& scene, float brightness, std::optional<Rect> area);
    /// Whether the last frame lacked a picture, or had one only at another size, for want of time to make it.
    bool LacksPictures() const { return textures_.LacksPictures(); }

private:
    /// Hands the list to the display, with the frame composed again with nothing left out where the display checks.
    void Submit(Scene& scene, float brightness, const DrawList& list);
    void Paint(Scene& scene, float brightness, DrawList& list, bool leavingOut);

    Display& display_;
    TextureCache textures_;
    DrawList list_;
    DrawList unculled_;
};

}  // namespace wm
