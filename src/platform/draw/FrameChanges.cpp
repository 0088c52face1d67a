/*
 * Compares each frame's draw list with the last by tile fingerprints and gives the boxes to draw
 * again. Uploaded marks texels until the next Compare, which fingerprints the list, finds the
 * tiles that changed and joins them into boxes. Those tiles also gather in a set of changes not
 * yet shown, which Shown files as history and ChangedSince adds up for an older buffer. Compare
 * and ChangedSince answer with the same stored boxes, so a later call of either overwrites what
 * the earlier one returned.
 */
#include "platform/draw/FrameChanges.h"
#include "platform/Portable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace wm {
namespace {

/// More boxes than this cost more in batches drawn again than they save in pixels.
constexpr std::size_t mostBoxes = 16;
/// So that joining the runs of tiles into boxes takes little time.
constexpr std::size_t mostRunsInARow = 4;
/// Two boxes are joined when the pixels that this adds are fewer than this many tiles.
constexpr float tilesWorthABox = 2;

// Each step can be undone, so two different values never scramble to the same one.
std::uint64_t Scramble(std::uint64_t value) {
    value ^= value >> 33;
    value *= 0xFF51AFD7ED558CCDULL;
    value ^= value >> 33;
    value *= 0xC4CEB9FE1A85EC53ULL;
    return value ^ (value >> 33);
}

// The hash is multiplied before the value is added, so order counts: two overlapping triangles
// that swap places in the list change the fingerprint. Without the added constant, zero mixed into
// zero would stay zero.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
    return Scramble(hash * 0x9E3779B97F4A7C15ULL + value + 0x632BE59BD9B4E019ULL);
}

std::uint64_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Takes the clip as rounded for the display: an edge moving from 10.2 to 10.4 stays at 10 and
// changes nothing.
std::uint64_t BatchHash(const DrawList::Batch& batch) {
    const Rect clip = WholeClip(batch);
    std::uint64_t hash = Mix(static_cast<std::uint64_t>(batch.texture), static_cast<std::uint64_t>(batch.blend));
    for (const float edge : {clip.min.x, clip.min.y, clip.max.x, clip.max.y}) hash = Mix(hash, Bits(edge));
    return hash;
}

std::uint64_t VertexHash(std::uint64_t hash, const Vertex& vertex) {
    std::uint32_t colour = 0;
    std::memcpy(&colour, vertex.color, sizeof colour);
    hash = Mix(hash, Bits(vertex.at.x) << 32 | Bits(vertex.at.y));
    hash = Mix(hash, Bits(vertex.uv.x) << 32 | Bits(vertex.uv.y));
    return Mix(hash, colour);
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
        {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

Rect Bounds(const std::array<Vec2, 3>& corners) {
    Rect bounds{corners[0], corners[0]};
    for (const Vec2 corner : corners) bounds = Union(bounds, {corner, corner});
    return bounds;
}

/// Uploads are marked on a grid over each texture.
constexpr int uploadCells = 64;

/// The cells of that grid that a share of a texture, from its top left, lies on.
template <class Visit>
void ForEachCell(const Rect& share, Visit visit) {
    // A share of exactly 1 would fall in cell 64 and is brought back to 63. Both ends are
    // included, so three corners on one texel still visit a cell.
    auto cell = [](float at) { return static_cast<int>(Clamp(std::floor(at * uploadCells), 0, uploadCells - 1)); };
    for (int row = cell(share.min.y); row <= cell(share.max.y); ++row) {
        for (int column = cell(share.min.x); column <= cell(share.max.x); ++column)
            visit(static_cast<std::size_t>(row * uploadCells + column));
    }
}

/// Rounded to whole pixels, as the display clips.
Rect WholePixels(const Rect& rect) {
    auto whole = [](float value) { return static_cast<float>(std::lround(value)); };
    return {{whole(rect.min.x), whole(rect.min.y)}, {whole(rect.max.x), whole(rect.max.y)}};
}

/// Whether two triangles are the two halves of the rectangle, cut along one of its diagonals: each has three of its
/// corners, and the corners they lack are opposite.
bool AreHalvesOf(const std::array<Vec2, 6>& corners, const Rect& rectangle) {
    // Corners are numbered 0 and 1 along the top, 2 and 3 along the bottom, so opposite ones XOR
    // to 3. Halves holding 0, 1, 2 and 1, 2, 3 lack 3 and 0, which gives 3; halves holding 0, 1, 2
    // and 0, 1, 3 lack 3 and 2, which gives 1.
    int lacked = 0;
    for (std::size_t half = 0; half < 2; ++half) {
        unsigned held = 0;
        for (std::size_t corner = 3 * half; corner < 3 * half + 3; ++corner) {
            const Vec2 at = corners[corner];
            const bool isLeft = at.x == rectangle.min.x, isTop = at.y == rectangle.min.y;
            // A corner off both edges of an axis means another shape, which may leave pixels of
            // the rectangle unset.
            if ((!isLeft && at.x != rectangle.max.x) || (!isTop && at.y != rectangle.max.y)) return false;
            held |= 1u << ((isLeft ? 0 : 1) | (isTop ? 0 : 2));
        }
        if (std::popcount(held) != 3) return false;
        lacked ^= std::countr_zero(~held & 15u);
    }
    return lacked == 3;
}

}  // namespace

BatchRange IndicesOf(const DrawList& list, std::size_t batch) {
    const bool isLast = batch + 1 == list.batches.size();
    return {list.batches[batch].firstIndex, isLast ? list.indices.size() : list.batches[batch + 1].firstIndex};
}

Rect WholeClip(const DrawList::Batch& batch) { return WholePixels(batch.clip); }

bool PaintsOver(const DrawList& list, std::size_t batch, const Rect& box) {
    const DrawList::Batch& run = list.batches[batch];
    const Rect pixels = WholePixels(box);
    if (run.blend != Blend::Opaque || pixels.IsEmpty() || WholeClip(run).Intersection(pixels) != pixels) return false;
    const BatchRange range = IndicesOf(list, batch);
    auto at = [&](std::size_t index) {
        return list.vertices[run.firstVertex + static_cast<std::size_t>(list.indices[index])].at;
    };
    // Steps by one triangle, not two, so a rectangle is also found after an odd number of other
    // triangles.
    for (std::size_t first = range.firstIndex; first + 6 <= range.endIndex; first += 3) {
        std::array<Vec2, 6> corners{};
        for (std::size_t corner = 0; corner < corners.size(); ++corner) corners[corner] = at(first + corner);
        const Rect bounds = Bounds({corners[0], corners[1], corners[2]});
        const Rect around = Union(bounds, Bounds({corners[3], corners[4], corners[5]}));
        if (around.Intersection(pixels) == pixels && AreHalvesOf(corners, around)) return true;
    }
    return false;
}

std::optional<std::size_t> LastPaintingOver(const DrawList& list, const Rect& box) {
    for (std::size_t batch = list.batches.size(); batch > 0; --batch) {
        if (PaintsOver(list, batch - 1, box)) return batch - 1;
    }
    return std::nullopt;
}

void FrameChanges::Uploaded(int texture, const Rect& share) {
    auto upload = ranges::find(uploads_, texture, &Upload::texture);
    if (upload == uploads_.end())
        upload = uploads_.insert(upload, {texture, std::vector<bool>(uploadCells * uploadCells)});
    ForEachCell(share, [&](std::size_t cell) { upload->cells[cell] = true; });
}

const std::vector<Rect>& FrameChanges::Compare(const DrawList& list, Vec2 pixelSize) {
    // Rounded up, so that a screen 100 pixels wide gets 4 columns, the last partly off it.
    const int columns = static_cast<int>(std::ceil(pixelSize.x / tile)),
              rows = static_cast<int>(std::ceil(pixelSize.y / tile));
    // The pixels of a screen of another size are not the last frame's, nor those of the frames before.
    if (pixelSize != std::exchange(size_, pixelSize)) Forget(), unshown_.clear();
    columns_ = columns;
    rows_ = rows;
    // Reads the upload marks, so they are cleared after it, not before.
    Fingerprint(list);
    uploads_.clear();

    std::vector<bool> changed(now_.size());
    int count = 0;
    for (std::size_t cell = 0; cell < now_.size(); ++cell) {
        // After Forget there is no last frame, and each tile counts as changed. Uploads are asked
        // for apart, since new texels leave the triangles' fingerprints as they were.
        changed[cell] = last_.empty() || now_[cell] != last_[cell] || sampledUpload_[cell];
        count += changed[cell] ? 1 : 0;
    }
    shareChanged_ = now_.empty() ? 0 : static_cast<float>(count) / static_cast<float>(now_.size());
    std::swap(last_, now_);
    unshown_.resize(changed.size());
    // A frame may be compared without being shown, so changes add up here until Shown.
    for (std::size_t cell = 0; cell < changed.size(); ++cell) unshown_[cell] = unshown_[cell] || changed[cell];
    JoinIntoBoxes(changed);
    return boxes_;
}

const std::vector<Rect>* FrameChanges::ChangedSince(int age) {
    // An age of 1 needs just the changes not yet shown, and each further one a frame of history.
    // At most two frames are kept, so ages 1 to 3 can be answered.
    if (age < 1 || static_cast<std::size_t>(age - 1) > shown_.size()) return nullptr;
    std::vector<bool> changed = unshown_;
    for (std::size_t frame = 0; frame + 1 < static_cast<std::size_t>(age); ++frame) {
        if (shown_[frame].size() != changed.size()) return nullptr;
        for (std::size_t cell = 0; cell < changed.size(); ++cell) changed[cell] = changed[cell] || shown_[frame][cell];
    }
    JoinIntoBoxes(changed);
    return &boxes_;
}

void FrameChanges::Shown() {
    shown_.insert(shown_.begin(), std::exchange(unshown_, std::vector<bool>(unshown_.size())));
    if (shown_.size() > framesKept - 1) shown_.pop_back();
}

void FrameChanges::Fingerprint(const DrawList& list) {
    now_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
    sampledUpload_.assign(now_.size(), false);
    batchReach_.assign(list.batches.size(), {});
    // Looked up by a triangle's first index divided by three, so each batch must hold whole
    // triangles.
    triangleReach_.assign(list.indices.size() / 3, {});
    // Made of whole tiles, so it may reach past the real screen; clipping to it keeps the cells
    // below in range.
    const Rect screen{{}, Vec2{static_cast<float>(columns_), static_cast<float>(rows_)} * tile};
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        const Rect clip = WholeClip(batch).Intersection(screen);
        if (clip.IsEmpty()) continue;
        const std::uint64_t batchHash = BatchHash(batch);
        const auto upload = ranges::find(uploads_, batch.texture, &Upload::texture);
        const BatchRange range = IndicesOf(list, index);
        for (std::size_t first = range.firstIndex; first + 2 < range.endIndex; first += 3) {
            std::array<const Vertex*, 3> corners{};
            // Starts from the batch's hash, not its place in the list, and takes in vertices
            // rather than their indices, so the same triangles split into batches another way keep
            // their fingerprint.
            std::uint64_t hash = batchHash;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                corners[corner] =
                    &list.vertices[batch.firstVertex + static_cast<std::size_t>(list.indices[first + corner])];
                hash = VertexHash(hash, *corners[corner]);
            }
            // Where the triangle can touch pixels: its corners' bounds, a pixel wider, in its clip.
            const Rect reach = Bounds({corners[0]->at, corners[1]->at, corners[2]->at}).Grown(1).Intersection(clip);
            if (reach.IsEmpty()) continue;
            triangleReach_[first / 3] = reach;
            batchReach_[index] = batchReach_[index].IsEmpty() ? reach : Union(batchReach_[index], reach);
            bool samplesUpload = false;
            if (upload != uploads_.end()) {
                ForEachCell(Bounds({corners[0]->uv, corners[1]->uv, corners[2]->uv}),
                    [&](std::size_t cell) { samplesUpload = samplesUpload || upload->cells[cell]; });
            }
            // The half taken off keeps a reach that ends on a tile's edge out of the next tile:
            // from 30 to 64 gives columns 0 and 1, since 63.5 falls in column 1.
            const int left = static_cast<int>(reach.min.x) / tile, right = static_cast<int>(reach.max.x - 0.5f) / tile;
            const int top = static_cast<int>(reach.min.y) / tile, bottom = static_cast<int>(reach.max.y - 0.5f) / tile;
            for (int row = top; row <= bottom; ++row) {
                for (int column = left; column <= right; ++column) {
                    const auto cell = static_cast<std::size_t>(row * columns_ + column);
                    now_[cell] = Mix(now_[cell], hash);
                    if (samplesUpload) sampledUpload_[cell] = true;
                }
            }
        }
    }
}

// Works in tiles until the last step, which turns the boxes into pixels.
void FrameChanges::JoinIntoBoxes(const std::vector<bool>& changed) {
    boxes_.clear();
    // Runs of changed tiles along each row, with gaps of a tile closed,
    for (int row = 0; row < rows_; ++row) {
        const std::size_t rowStart = boxes_.size();
        for (int column = 0; column < columns_; ++column) {
            if (!changed[static_cast<std::size_t>(row * columns_ + column)]) continue;
            const Rect cell{{static_cast<float>(column), static_cast<float>(row)},
                {static_cast<float>(column + 1), static_cast<float>(row + 1)}};
            // A run that ends at 3 takes in tile 4, and tile 3 with it, but not tile 5.
            if (boxes_.size() > rowStart && boxes_.back().max.x >= cell.min.x - 1) {
                boxes_.back().max.x = cell.max.x;
            } else {
                boxes_.push_back(cell);
            }
        }
        // and at most a few in a row,
        while (boxes_.size() - rowStart > mostRunsInARow) {
            // Closes the narrowest gap first, since that adds the fewest unchanged tiles.
            auto narrowest = boxes_.begin() + static_cast<std::ptrdiff_t>(rowStart);
            for (auto run = narrowest; run + 1 != boxes_.end(); ++run) {
                if (run[1].min.x - run->max.x < narrowest[1].min.x - narrowest->max.x) narrowest = run;
            }
            narrowest->max.x = narrowest[1].max.x;
            boxes_.erase(narrowest + 1);
        }
    }
    // are joined while there are too many, or while joining two adds few pixels.
    for (;;) {
        float cheapest = std::numeric_limits<float>::max();
        std::size_t a = 0, b = 0;
        for (std::size_t one = 0; one < boxes_.size(); ++one) {
            for (std::size_t other = one + 1; other < boxes_.size(); ++other) {
                // Two tiles that touch at a corner cost 4 - 1 - 1 = 2 and are joined; with a
                // column between them they cost 6 - 1 - 1 = 4 and stay apart unless there are too
                // many boxes.
                const float cost = Area(Union(boxes_[one], boxes_[other])) - Area(boxes_[one]) - Area(boxes_[other]);
                if (cost < cheapest) cheapest = cost, a = one, b = other;
            }
        }
        if (boxes_.size() < 2 || (boxes_.size() <= mostBoxes && cheapest > tilesWorthABox)) break;
        boxes_[a] = Union(boxes_[a], boxes_[b]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(b));
    }
    // The last row and column may reach past the screen, so the boxes are cut to it.
    for (Rect& box : boxes_)
        box = Rect{box.min * static_cast<float>(tile), box.max * static_cast<float>(tile)}.Intersection({{}, size_});
}

float WindowsFilled(const DrawList& list, const std::vector<Rect>& boxes, Vec2 pixelSize) {
    float pixels = 0;
    for (const Rect& box : boxes) {
        const std::optional<std::size_t> cover = LastPaintingOver(list, box);
        // Without a cover the box is cleared first, which fills it once.
        if (!cover) pixels += Area(box);
        for (std::size_t index = cover.value_or(0); index < list.batches.size(); ++index) {
            const DrawList::Batch& batch = list.batches[index];
            const Rect clip = WholeClip(batch).Intersection(box);
            if (clip.IsEmpty()) continue;
            const BatchRange range = IndicesOf(list, index);
            for (std::size_t first = range.firstIndex; first + 2 < range.endIndex; first += 3) {
                const Vec2 a = list.vertices[batch.firstVertex + static_cast<std::size_t>(list.indices[first])].at;
                const Vec2 b = list.vertices[batch.firstVertex + static_cast<std::size_t>(list.indices[first + 1])].at;
                const Vec2 c = list.vertices[batch.firstVertex + static_cast<std::size_t>(list.indices[first + 2])].at;
                const Rect bounds = Bounds({a, b, c});
                const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
                // For half of a 100 by 100 rectangle whose clip holds its left 50 columns this
                // adds 5000 * 5000 / 10000 = 2500, and both halves give the exact 5000. Flat
                // bounds are passed over, as they would divide by zero.
                if (Area(bounds) > 0) pixels += area * Area(bounds.Intersection(clip)) / Area(bounds);
            }
        }
    }
    // A result of 1 means as many pixels as the screen has; its size must not be zero.
    return pixels / (pixelSize.x * pixelSize.y);
}

}  // namespace wm
