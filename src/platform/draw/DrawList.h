#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Geometry.h"

namespace wm {

struct Vertex {
    Vec2 at;  ///< In pixels from the top left.
    std::uint8_t color[4];
    Vec2 uv;
};

/// In place of a texture: just the colours of the vertices.
inline constexpr int noTexture = -2;

enum class Blend {
    Normal,
    Opaque,
    Add,
    Brighten,  ///< Multiplies what is there by one plus the colour.
};

/// The triangles of one frame, back to front, in runs that share a texture, a blend and a clip.
struct DrawList {
    struct Batch {
        int texture;
        Blend blend;
        Rect clip;
        std::size_t firstVertex;  ///< The batch's indices count from here.
        std::size_t firstIndex;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    /// Leaves out the batches before that one, which what is drawn later hides.
    void DropBefore(std::size_t batch);

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

/// The part of a convex polygon inside the box.
std::vector<Vec2> ClippedTo(std::vector<Vec2> polygon, const Rect& box);
/// How many pixels the list's triangles cover, each within its clip: what the display fills to draw it.
double FilledPixels(const DrawList& list);

}  // namespace wm
