#pragma once

#include "platform/draw/Bitmap.h"
#include "platform/draw/DrawList.h"

namespace wm {

/// Something that turns triangles into pixels: a window, or a surface that no one sees.
class Display {
public:
    virtual ~Display() = default;

    virtual Vec2 PixelSize() const = 0;
    virtual int CreateTexture(int width, int height) = 0;
    virtual void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void DestroyTexture(int texture) = 0;
    virtual void Submit(const DrawList& list) = 0;
    /// Whether the display wants each frame also composed with nothing left out that cannot be seen, to compare it
    /// with; it is then handed over with `SubmitChecked`.
    virtual bool ChecksFrames() const { return false; }
    virtual void SubmitChecked(const DrawList& list, const DrawList& unculled) {
        (void)unculled;
        Submit(list);
    }
    /// Of what was submitted last, until it is presented.
    virtual Bitmap ReadPixels(int x, int y, int width, int height) = 0;
    virtual void Present() = 0;
};

}  // namespace wm
