#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw/DrawList.h"

namespace wm {

/// Finds where a frame differs from the one drawn before, with no help from what drew it: each tile of 32 pixels
/// keeps a fingerprint of the triangles that reach it, in their order, with their batch's texture, blend and clip.
/// A tile changes when its fingerprint does, or when a triangle in it samples texels that were uploaded since.
/// The changed tiles are joined into a few boxes, which are all that need drawing again.
class FrameChanges {
public:
    static constexpr int tile = 32;

    /// Of the frames shown last, as many as a chain of three buffers needs.
    static constexpr int framesKept = 3;

    /// The next frame is drawn whole, as is one of another size than the last, and so is a buffer older than it.
    void Forget() { last_.clear(), shown_.clear(); }
    /// Texels of a texture, as a share of its size from its top left, were written since the last frame.
    void Uploaded(int texture, const Rect& share);
    /// The boxes, in pixels from the top left, to draw again; none when the frame is the same as the last.
    const std::vector<Rect>& Compare(const DrawList& list, Vec2 pixelSize);

    /// The boxes that changed in the frames compared since the last one shown and in the `age` - 1 frames shown before
    /// it: what a buffer that holds the frame shown `age` frames ago lacks. None when that is not known.
    const std::vector<Rect>* ChangedSince(int age);
    /// The frames compared since the last one shown were shown.
    void Shown();

    /// Of the last frame compared.
    float ShareOfTilesChanged() const { return shareChanged_; }
    /// Where the triangles of a batch of the last frame compared can touch pixels.
    const Rect& ReachOf(std::size_t batch) const { return batchReach_[batch]; }
    /// Likewise of a triangle, by its first index in the list; empty for one that touches no pixel.
    const Rect& TriangleReach(std::size_t firstIndex) const { return triangleReach_[firstIndex / 3]; }

private:
    struct Upload {
        int texture;
        std::vector<bool> cells;
    };

    void Fingerprint(const DrawList& list);
    void JoinIntoBoxes(const std::vector<bool>& changed);

    Vec2 size_;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint64_t> last_, now_;
    std::vector<Upload> uploads_;
    /// The tiles changed since the last frame shown, and those that each frame shown changed, the last first.
    std::vector<bool> unshown_;
    std::vector<std::vector<bool>> shown_;
    std::vector<bool> sampledUpload_;
    std::vector<Rect> boxes_;
    std::vector<Rect> batchReach_;
    std::vector<Rect> triangleReach_;
    float shareChanged_ = 1;
};

/// The triangles of a batch, as a range of its list's indices.
struct BatchRange {
    std::size_t firstIndex, endIndex;
};
BatchRange IndicesOf(const DrawList& list, std::size_t batch);

/// A batch's clip, in whole pixels as the display applies it.
Rect WholeClip(const DrawList::Batch& batch);

/// Whether drawing the batch sets every pixel of the box, in whole pixels as the display clips to it, whatever was
/// there before: an opaque batch, clipped to no less than the box, with an upright rectangle of two triangles that
/// holds it. Every pixel's centre then lies inside the rectangle, and not on its edge.
bool PaintsOver(const DrawList& list, std::size_t batch, const Rect& box);
/// The last batch that paints over the box, which hides all that is drawn there before it, the clearing too; none
/// when the box is cleared and drawn from the first batch.
std::optional<std::size_t> LastPaintingOver(const DrawList& list, const Rect& box);

/// Windows of pixels that drawing the list in the boxes covers: the boxes, cleared first, and the triangles in them,
/// from the last batch that paints over each box.
/// A triangle counts as much of its area as of its bounds lies in its clip, which is exact for upright rectangles.
float WindowsFilled(const DrawList& list, const std::vector<Rect>& boxes, Vec2 pixelSize);

}  // namespace wm
