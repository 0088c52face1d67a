/*
 * Shortens a draw list from its front, and adds up how many pixels its triangles cover by cutting
 * each to its batch's clip and measuring what is left. Both rest on the list's layout: a batch's
 * indices run on to where the next batch's begin, and they count from the batch's first vertex.
 */
#include "platform/draw/DrawList.h"

#include <cmath>

namespace wm {
namespace {

using Polygon = std::vector<Vec2>;

/// Keeps the part that `inside` holds; `cut` finds where an edge crosses its border.
template <class Inside, class Cut>
Polygon Clipped(const Polygon& polygon, Inside inside, Cut cut) {
    Polygon kept;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
        if (inside(from)) kept.push_back(from);
        // The crossing is added after `from` and before the next corner, so the corners stay in
        // order around the shape; a polygon wholly outside comes out empty.
        if (inside(from) != inside(to)) kept.push_back(cut(from, to));
    }
    return kept;
}

double Area(const Polygon& polygon) {
    double twice = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
        twice += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
    }
    // Corners may run either way round, which turns the sum's sign.
    return std::abs(twice) / 2;
}

}  // namespace

void DrawList::DropBefore(std::size_t batch) {
    if (batch >= batches.size()) return Clear();
    const std::size_t vertex = batches[batch].firstVertex, index = batches[batch].firstIndex;
    vertices.erase(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(vertex));
    indices.erase(indices.begin(), indices.begin() + static_cast<std::ptrdiff_t>(index));
    batches.erase(batches.begin(), batches.begin() + static_cast<std::ptrdiff_t>(batch));
    for (Batch& run : batches) {
        // The indices themselves stay as they are, since they count from their batch's first
        // vertex.
        run.firstVertex -= vertex;
        run.firstIndex -= index;
    }
}

Polygon ClippedTo(Polygon polygon, const Rect& box) {
    for (int axis = 0; axis < 2; ++axis) {
        for (const bool isMin : {true, false}) {
            const float bound = isMin ? box.min[axis] : box.max[axis];
            // `cut` runs only for an edge with one end on each side of the bound, so its ends
            // differ along the axis and the division is never by zero.
            polygon = Clipped(
                polygon, [&](Vec2 at) { return isMin ? at[axis] >= bound : at[axis] <= bound; },
                [&](Vec2 from, Vec2 to) { return Lerp(from, to, (bound - from[axis]) / (to[axis] - from[axis])); });
        }
    }
    return polygon;
}

double FilledPixels(const DrawList& list) {
    double pixels = 0;
    for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
        const DrawList::Batch& run = list.batches[batch];
        const std::size_t end =
            batch + 1 < list.batches.size() ? list.batches[batch + 1].firstIndex : list.indices.size();
        for (std::size_t index = run.firstIndex; index + 3 <= end; index += 3) {
            Polygon triangle;
            for (std::size_t corner = 0; corner < 3; ++corner)
                triangle.push_back(list.vertices[run.firstVertex + list.indices[index + corner]].at);
            pixels += Area(ClippedTo(std::move(triangle), run.clip));
        }
    }
    return pixels;
}

}  // namespace wm
