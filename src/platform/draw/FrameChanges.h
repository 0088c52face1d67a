#pragma once

#include <cstdint>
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

    /// The next frame is drawn whole, as is one of another size than the last.
    void Forget() { last_.clear(); }
    /// Texels of a texture, as a share of its size from its top left, were written since the last frame.
    void Uploaded(int texture, const Rect& share);
    /// The boxes, in pixels from the top left, to draw again; none when the frame is the same as the last.
    const std::vector<Rect>& Compare(const DrawList& list, Vec2 pixelSize);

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

/// Windows of pixels that drawing the list in the boxes covers: the boxes, cleared first, and the triangles in them.
/// A triangle counts as much of its area as of its bounds lies in its clip, which is exact for upright rectangles.
float WindowsFilled(const DrawList& list, const std::vector<Rect>& boxes, Vec2 pixelSize);

}  // namespace wm
