/*
 * Turns rectangles, rounded shapes, lines, pictures and text, given in local units, into triangles
 * in pixels at the end of a draw list. The transform, clip, opacity and blending come from
 * `state`, so changing that affects what is drawn from then on. Begin continues the last batch or
 * opens one and gives the number that the next vertex has in it, so it has to come before the
 * vertices. Much of the drawing ends in SpriteQuad, which can also take hidden batches out of the
 * list or narrow their clips, and keeps the last opaque area in `cover_` for later calls.
 */
#include "platform/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/draw/Art.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/TextureCache.h"
#include "platform/formats/Utf8.h"

namespace wm {
namespace {

constexpr Rect whole{{0, 0}, {1, 1}};
constexpr Vec2 corners[] = {anchor::bottomLeft, anchor::bottomRight, anchor::topRight, anchor::topLeft};
constexpr float largestCorner = 108;  ///< In pixels; a larger one is this one stretched.
constexpr float largestExactGlyph = 72;
/// Pixels from which a plain area is worth a batch of its own, with no texture to sample.
constexpr float largePlainArea = 120 * 120;
// As a share of the text size; Text places its handle by this height.
constexpr float capitalHeight = 0.727f;

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

bool IsUpright(const Transform& transform) { return transform.xAxis.y == 0 && transform.yAxis.x == 0; }

/// The whole pixels that the rectangle touches, and those it lies wholly over.
Rect Outward(const Rect& rect) {
    return {{std::floor(rect.min.x), std::floor(rect.min.y)}, {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}
Rect Inward(const Rect& rect) {
    return {{std::ceil(rect.min.x), std::ceil(rect.min.y)}, {std::floor(rect.max.x), std::floor(rect.max.y)}};
}

/// What of the clip is left out of the cover, when that is a rectangle: the cover reaches across the clip and over
/// one of its edges. Otherwise all of it.
Rect Uncovered(Rect clip, const Rect& cover) {
    // With a clip of 100 by 100, a cover over its first 30 rows moves min.y to 30. A cover across
    // the middle would leave two pieces, so the clip stays whole; one over the whole clip leaves
    // nothing.
    for (int axis = 0; axis < 2; ++axis) {
        const int across = 1 - axis;
        if (cover.min[across] > clip.min[across] || cover.max[across] < clip.max[across]) continue;
        if (cover.min[axis] <= clip.min[axis]) {
            clip.min[axis] = std::max(clip.min[axis], cover.max[axis]);
        } else if (cover.max[axis] >= clip.max[axis]) {
            clip.max[axis] = std::min(clip.max[axis], cover.min[axis]);
        }
    }
    return clip;
}

/// The smallest rectangle around both; an empty one counts for nothing.
Rect Joined(const Rect& one, const Rect& other) {
    if (one.IsEmpty()) return other;
    if (other.IsEmpty()) return one;
    return {{std::min(one.min.x, other.min.x), std::min(one.min.y, other.min.y)},
        {std::max(one.max.x, other.max.x), std::max(one.max.y, other.max.y)}};
}

/// Where a point lies in a box, as fractions of its size.
Vec2 ShareOf(const Rect& box, Vec2 point) {
    return {(point.x - box.min.x) / box.Width(), (point.y - box.min.y) / box.Height()};
}

/// Where a point of a picture lies on its texture, which may hold only a part of it.
Vec2 TextureAt(const Sprite& sprite, Vec2 share) { return sprite.uv.At(ShareOf(sprite.shown, share)); }

}  // namespace

// The origin of local units is the middle of the screen, with y up while pixels count down: at 2
// pixels a unit on 200 by 100 pixels, (10, 5) lands on (120, 40).
Painter::Painter(DrawList& list, TextureCache& textures, Vec2 pixelSize, float pixelsPerUnit, bool leavingOut)
    : state{{{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, pixelSize / 2}, {{}, pixelSize}, pixelsPerUnit},
      list_(list),
      textures_(textures),
      pixelSize_(pixelSize),
      leavingOut_(leavingOut) {}

int Painter::Begin(const Sprite& sprite, Blend blend) {
    const DrawList::Batch* last = list_.batches.empty() ? nullptr : &list_.batches.back();
    if (last == nullptr || last->texture != sprite.texture || last->blend != blend || last->clip != state.clip) {
        list_.batches.push_back({sprite.texture, blend, state.clip, list_.vertices.size(), list_.indices.size()});
    }
    return static_cast<int>(list_.vertices.size() - list_.batches.back().firstVertex);
}

int Painter::Begin(const Sprite& sprite) { return Begin(sprite, state.additive ? Blend::Add : Blend::Normal); }

void Painter::AddVertex(Vec2 at, Color color, Vec2 uv) {
    list_.vertices.push_back(
        {state.toPixels(at), {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a * state.opacity)}, uv});
}

// The triangles share the diagonal from a to c, so the corners must come in order around the
// shape. For an upright rectangle they are the two halves that PaintsOver looks for.
void Painter::AddQuad(int a, int b, int c, int d) { list_.indices.insert(list_.indices.end(), {a, b, c, a, c, d}); }

void Painter::SpriteQuad(const Sprite& sprite, Rect rect, Rect part, Color top, Color bottom) {
    if (!sprite) return;
    const Rect picture = rect;
    const bool isWhole = part == whole;
    if (sprite.shown != whole) {
        // All around what the texture holds is transparent, and costs as much to fill as what can be seen.
        const Rect kept = part.Intersection(sprite.shown);
        if (kept.IsEmpty()) return;
        const Rect inRect{ShareOf(part, kept.min), ShareOf(part, kept.max)};
        rect = {rect.At(inRect.min), rect.At(inRect.max)};
        // The colours are trimmed along with the shape: when the upper half is kept, inRect runs
        // from 0.5 to 1 in height, so top stays and bottom becomes the colour midway. Both are
        // worked out from the old pair before either is assigned.
        std::tie(top, bottom) = std::pair(Mix(bottom, top, inRect.max.y), Mix(bottom, top, inRect.min.y));
        part = kept;
    }
    // Both ends must be fully opaque after the state's opacity; added light does not hide what is
    // below.
    const bool solid = std::min(top.a, bottom.a) * state.opacity >= 1 && !state.additive;
    const bool opaque = sprite.opaque && solid;
    const bool isUpright = IsUpright(state.toPixels);
    const Rect pixels = state.clip.Intersection(state.toPixels.Bounds(rect));
    // Goes before Begin, since it may clear the list, and a batch begun earlier would be lost with
    // it.
    if (solid && isUpright && leavingOut_) LeaveOutWhatIsHidden(sprite, opaque, isWhole ? &picture : nullptr, pixels);
    const int first = opaque ? Begin(sprite, Blend::Opaque) : Begin(sprite);
    if (opaque && isUpright && leavingOut_) {
        cover_ = Cover{pixels, list_.batches.size() - 1};
        // Goes after Begin, so that the quad's own batch is the last one, which the cut leaves
        // alone. Pixels covered in part are left out, as they may still show what is below.
        CutOffWhatABarHides(Inward(pixels));
    }
    for (const Vec2 corner : corners) {
        AddVertex(rect.At(corner), corner.y > 0 ? top : bottom, TextureAt(sprite, part.At(corner)));
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::LeaveOutWhatIsHidden(const Sprite& sprite, bool opaque, const Rect* picture, const Rect& drawn) {
    const Rect screen{{}, pixelSize_};
    // A backdrop hides everything before it, which then need not be drawn at all.
    if (opaque && drawn.Grown(0.5f).Intersection(screen) == screen) {
        // SpriteQuad adds its quad afterwards, so the list then begins with the backdrop. The old
        // cover named a batch that is gone.
        list_.Clear();
        cover_.reset();
        return;
    }
    // So does a picture with windows in it, when all that is seen through them and around it was drawn over the
    // last opaque area.
    if (opaque || picture == nullptr || !cover_) return;
    const Rect inside = Inward(drawn);
    Rect seen;
    // The strips left, right, above and below the picture; those without area drop out in Joined.
    // `seen` is one rectangle around the rest, which may be more than is really seen and so errs
    // towards keeping batches.
    for (const Rect& around : {Rect{screen.min, {inside.min.x, screen.max.y}}, Rect{{inside.max.x, 0}, screen.max},
             Rect{screen.min, {screen.max.x, inside.min.y}}, Rect{{0, inside.max.y}, screen.max}})
        seen = Joined(seen, around);
    if (!sprite.seeThrough.IsEmpty()) {
        // Filtering reaches a pixel of the texture further.
        const Rect pixels = state.toPixels.Bounds(*picture);
        // The size the whole picture would have in texels: a texture 512 wide that holds half of
        // it gives 1024. Drawn 2048 pixels wide, a texel is 2 pixels, and the reach is 3.
        const Vec2 texels = sprite.size * Vec2{1 / sprite.shown.Width(), 1 / sprite.shown.Height()};
        const float reach = std::max(pixels.Width() / texels.x, pixels.Height() / texels.y) + 1;
        const Rect through =
            state.toPixels.Bounds({picture->At(sprite.seeThrough.min), picture->At(sprite.seeThrough.max)});
        seen = Joined(seen, Outward(through.Grown(reach)).Intersection(screen));
    }
    // The covering batch becomes the first, so its number is set to 0: with the cover in batch 5,
    // batches 0 to 4 go.
    if (seen.IsEmpty() || Inward(cover_->pixels).Intersection(seen) == seen)
        list_.DropBefore(std::exchange(cover_->batch, 0));
}

void Painter::CutOffWhatABarHides(const Rect& bar) {
    const Rect screen{{}, pixelSize_};
    const bool isAcross = bar.min.x <= 0 && bar.max.x >= screen.max.x,
               isDown = bar.min.y <= 0 && bar.max.y >= screen.max.y;
    if (bar.IsEmpty() || (!isAcross && !isDown)) return;
    // An opaque batch is cheap to draw, and may paint over all of a box that the display would otherwise clear.
    for (std::size_t index = 0; index + 1 < list_.batches.size(); ++index) {
        DrawList::Batch& batch = list_.batches[index];
        if (batch.blend != Blend::Opaque) batch.clip = Uncovered(batch.clip, bar);
    }
}

void Painter::NineSlice(
    const Sprite& sprite, const Rect& rect, float corner, Vec2 share, Color top, Color bottom, bool hollow) {
    if (!sprite) return;
    const float xs[] = {rect.min.x, rect.min.x + corner, rect.max.x - corner, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + corner, rect.max.y - corner, rect.max.y};
    const Vec2 cuts[] = {{0, 0}, share, Vec2{1, 1} - share, {1, 1}};
    if (sprite.shown != whole) {
        // A trimmed picture: each slice is a part of it, drawn as far as its texture reaches.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                if (row == 1 && column == 1 && hollow) continue;
                const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
                SpriteQuad(sprite, cell, {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}},
                    Mix(bottom, top, (cell.max.y - rect.min.y) / rect.Height()),
                    Mix(bottom, top, (cell.min.y - rect.min.y) / rect.Height()));
            }
        }
        return;
    }
    const int first = Begin(sprite);
    for (int row = 0; row < 4; ++row) {
        const Color color = Mix(bottom, top, (ys[row] - rect.min.y) / rect.Height());
        for (int column = 0; column < 4; ++column) {
            AddVertex({xs[column], ys[row]}, color, sprite.uv.At({cuts[column].x, cuts[row].y}));
        }
    }
    // The vertices form a 4 by 4 grid, numbered along rows from the bottom, and a cell goes by its
    // lower left one. 3 and 7 end their rows and begin no cell; 5 is the middle.
    for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        if (cell != 5 || !hollow) AddQuad(first + cell, first + cell + 1, first + cell + 5, first + cell + 4);
    }
}

void Painter::Rounded(const Rect& rect, float radius, float stroke, float blur, Color top, Color bottom) {
    if (rect.IsEmpty() || (top.a <= 0 && bottom.a <= 0)) return;
    // Wide enough for the stroke and the blur, yet no more than half the shorter side, where
    // opposite corners meet.
    radius = std::min(std::max({radius, stroke + 1, blur}), std::min(rect.Width(), rect.Height()) / 2);
    float pixels = std::ceil(Clamp(radius * state.pixelsPerUnit / (blur > 0 ? 2 : 1), 1, largestCorner));
    // Larger corners come in steps of 4 texels, so sizes that differ little can share a texture. A
    // radius of 10 at 3 pixels a unit needs 30, gets 32, and `unit` is 10 / 32 = 0.3125 local
    // units a texel.
    if (pixels > 24) pixels = std::ceil(pixels / 4) * 4;
    const float unit = radius / pixels;
    const float blurPixels = std::ceil(std::min(blur, radius) / unit);
    // The corners' texture has a margin of a texel past the blur, which filtering reaches into.
    const float margin = (blurPixels + 1) * unit;
    if (IsOutOfSight(rect.Grown(margin))) return;

    const Sprite& sprite =
        textures_.Rounded(static_cast<int>(pixels), std::min(stroke, radius) / unit, static_cast<int>(blurPixels));
    const float share = (pixels + blurPixels + 1.5f) / sprite.size.x;
    // Hollow, as the middle is drawn apart: by FillRect when there is no stroke, where a large one
    // can be opaque and untextured, and not at all with a stroke.
    NineSlice(sprite, rect.Grown(margin), radius + margin, {share, share}, top, bottom, true);
    const Rect middle = rect.Grown(-radius);
    // Keeps the gradient unbroken: with a height of 100 and a radius of 20, the middle begins a
    // fifth of the way from one colour to the other.
    const float edge = radius / rect.Height();
    if (stroke <= 0 && !middle.IsEmpty()) FillRect(middle, Mix(top, bottom, edge), Mix(bottom, top, edge));
}

void Painter::FillRect(const Rect& rect, Color top, Color bottom) {
    if (IsOutOfSight(rect) || (top.a <= 0 && bottom.a <= 0)) return;
    // The determinant turns local area into pixels, and is negative while y is flipped.
    const bool isLarge = rect.Width() * rect.Height() * std::abs(state.toPixels.Determinant()) > largePlainArea;
    SpriteQuad(isLarge ? Sprite{.texture = noTexture, .opaque = true} : textures_.Solid(), rect, whole, top, bottom);
}

void Painter::FillRounded(const Rect& rect, float radius, Color top, Color bottom) {
    radius > 0 ? Rounded(rect, radius, 0, 0, top, bottom) : FillRect(rect, top, bottom);
}

void Painter::StrokeRounded(const Rect& rect, float radius, float width, Color color) {
    if (width > 0) Rounded(rect, radius, width, 0, color, color);
}

void Painter::FillBlurred(const Rect& rect, float radius, float blur, Color color) {
    Rounded(rect, radius, 0, blur, color, color);
}

Rect Painter::ScreenInLocal() const {
    const Transform& map = state.toPixels;
    // Measured over 1000 pixels rather than one, so that subtracting the origin loses less to
    // rounding; the screen's size is divided to match. Under a turn the bounds are larger than the
    // screen.
    const Vec2 origin = map.Undo({});
    return Transform{map.Undo({1000, 0}) - origin, map.Undo({0, 1000}) - origin, origin}.Bounds(
        {{}, pixelSize_ / 1000});
}

void Painter::FillScreen(Color color) {
    // The rectangle is in pixels already, so the transform is set aside for the call and put back
    // after it.
    const Transform local = std::exchange(state.toPixels, {});
    FillRect({{}, pixelSize_}, color);
    state.toPixels = local;
}

void Painter::Brighten(float factor) {
    if (factor < 1) FillScreen(color::black.WithAlpha(1 - factor));
    if (factor <= 1) return;
    const int first = Begin({.texture = noTexture}, Blend::Brighten);
    for (const Vec2 corner : corners)
        AddVertex(ScreenInLocal().Grown(2).At(corner), {factor - 1, factor - 1, factor - 1, 0}, {});
    AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::FillAround(const Rect& hole, float radius, Color color) {
    const Rect screen = ScreenInLocal().Grown(2);
    auto side = [&](const Rect& rect) {
        if (!rect.IsEmpty()) FillRect(rect, color);
    };
    // The four sides do not overlap, since a translucent colour would show twice there; left and
    // right fill just the hole's height.
    side({screen.min, {screen.max.x, hole.min.y}});
    side({{screen.min.x, hole.max.y}, screen.max});
    side({{screen.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    side({{hole.max.x, hole.min.y}, {screen.max.x, hole.max.y}});

    constexpr int steps = 10;
    radius = std::min(radius, std::min(hole.Width(), hole.Height()) / 2);
    float angle = 0;
    // The angle runs on from corner to corner, so their order has to stay anticlockwise from the
    // top right: that one takes 0 to 90 degrees, the top left 90 to 180.
    for (const Vec2 corner : {anchor::topRight, anchor::topLeft, anchor::bottomLeft, anchor::bottomRight}) {
        auto rim = [&] { return ColoredPoint{hole.Grown(-radius).At(corner) + Direction(angle) * radius, color}; };
        for (int step = 0; step < steps; ++step) {
            const ColoredPoint before = rim();
            angle += 90.0f / steps;
            Triangle({hole.At(corner), color}, before, rim());
        }
    }
}

void Painter::FillCircle(Vec2 centre, float radius, Color color) {
    // Past the largest corner texture the circle becomes a band from its centre to its edge,
    // rather than a stretched texture.
    if (radius * state.pixelsPerUnit > largestCorner) return Arc(centre, radius / 2, radius, 0, 360, color);
    FillRounded(Rect::Around(centre, Vec2{radius, radius} * 2), radius, color);
}

void Painter::Glow(const Rect& rect, Color color) {
    if (color.a > 0 && !IsOutOfSight(rect)) SpriteQuad(textures_.SoftDot(), rect, whole, color, color);
}

// Adds four vertices across a band, clear, coloured, coloured, clear, and ties them to the four
// before with three quads. Nothing may be drawn between the cuts of one band, nor the clip or
// blending change, since the quads count back from here.
void Painter::BandCut(Vec2 centre, Vec2 across, float width, Color color, bool first) {
    const float feather = 1 / state.pixelsPerUnit;
    // A line thinner than a pixel fades instead of narrowing: at a quarter of a pixel it has a
    // quarter of the alpha.
    if (width < feather) color.a *= width / feather;
    // For a width of 5 pixels the solid part reaches 2 to each side and the soft edge fades out at
    // 3, so half the colour lies at 2.5, the true edge.
    const float solid = std::max(width - feather, 0.0f) / 2;
    const int cut = Begin(textures_.Solid());
    const Vec2 uv = textures_.Solid().uv.min;
    AddVertex(centre - across * (solid + feather), color.WithAlpha(0), uv);
    AddVertex(centre - across * solid, color, uv);
    AddVertex(centre + across * solid, color, uv);
    AddVertex(centre + across * (solid + feather), color.WithAlpha(0), uv);
    for (int lane = cut; !first && lane < cut + 3; ++lane) AddQuad(lane - 4, lane - 3, lane + 1, lane);
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) {
    const float length = (to - from).Length();
    if (!(length > 0)) return;
    const Vec2 across = Vec2{from.y - to.y, to.x - from.x} / length;
    BandCut(from, across, width, color, true);
    BandCut(to, across, width, color, false);
}

void Painter::Arc(Vec2 centre, float radius, float width, float from, float to, Color color) {
    const float sweep = std::abs(to - from);
    if (!(sweep > 0)) return;
    // A slice of a pie reaches just past its centre, so that no soft edge shows there.
    if (const float reach = 0.5f / state.pixelsPerUnit; radius - width / 2 < reach) {
        // The outer edge stays where it was, because the middle of the band moves in by half of
        // what the width gains.
        radius -= reach / 2;
        width += reach;
    }
    // Longer and larger arcs get more steps: a full circle with a radius and width of 100 pixels
    // together takes 6.28 * 10, so 62.
    const int steps =
        static_cast<int>(Clamp(Radians(sweep) * std::sqrt((radius + width) * state.pixelsPerUnit), 2, 240));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 outward = Direction(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        BandCut(centre + outward * radius, outward, width, color, step == 0);
    }
}

void Painter::Triangle(ColoredPoint a, ColoredPoint b, ColoredPoint c) {
    const int first = Begin(textures_.Solid());
    for (const ColoredPoint& corner : {a, b, c}) AddVertex(corner.at, corner.color, textures_.Solid().uv.min);
    list_.indices.insert(list_.indices.end(), {first, first + 1, first + 2});
}

void Painter::Quad(ColoredPoint a, ColoredPoint b, ColoredPoint c, ColoredPoint d) {
    const int first = Begin(textures_.Solid());
    for (const ColoredPoint& corner : {a, b, c, d}) AddVertex(corner.at, corner.color, textures_.Solid().uv.min);
    AddQuad(first, first + 1, first + 2, first + 3);
}

Sprite Painter::SpriteFor(const Art& art, const Rect& rect) {
    // An empty sprite says that nothing is to be drawn; SpriteQuad and PictureSweep stop at it.
    if (!art.Exists() || IsOutOfSight(rect)) return {};
    // A picture squeezed in width still needs texels for its height, up to twice the rectangle's
    // width: a square one in 50 by 80 is asked for at 80, in 10 by 80 at 20.
    const float width = std::max(rect.Width(), std::min(rect.Height() * art.Size().x / art.Size().y, 2 * rect.Width()));
    return textures_.Picture(art, width * state.pixelsPerUnit);
}

void Painter::Picture(const Art& art, const Rect& rect, Color tint, const Rect& part) {
    if (tint.a > 0) SpriteQuad(SpriteFor(art, rect), {rect.At(part.min), rect.At(part.max)}, part, tint, tint);
}

void Painter::PictureSweep(const Art& art, const Rect& rect, Color tint, float turn) {
    const Sprite sprite = SpriteFor(art, rect);
    if (!sprite) return;
    std::vector<Vec2> rim{anchor::top};
    // Clockwise from the top, a point each 45 degrees and a last one where the turn ends: 0.3 of a
    // turn gives 45, 90 and 108. The picture's corners fall on these steps, so straight lines
    // between the points follow its border.
    for (int eighth = 1; static_cast<float>(eighth - 1) < turn * 8; ++eighth) {
        const Vec2 ray = Direction(90 - std::min(static_cast<float>(eighth) * 45, turn * 360));
        // Stretches the ray to the edge of the unit square: at 45 degrees both parts are 0.707,
        // and dividing by 1.414 gives 0.5, the corner.
        rim.push_back(anchor::centre + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    }
    auto add = [&](Vec2 share) {
        AddVertex(rect.At(share), tint, TextureAt(sprite, {Clamp01(share.x), Clamp01(share.y)}));
    };
    if (sprite.shown == whole) {
        const int centre = Begin(sprite);
        add(anchor::centre);
        for (std::size_t point = 0; point < rim.size(); ++point) {
            add(rim[point]);
            const int at = centre + static_cast<int>(point) + 1;
            if (point > 0) list_.indices.insert(list_.indices.end(), {centre, at - 1, at});
        }
        return;
    }
    // A trimmed picture: each slice of the sweep as far as its texture reaches.
    for (std::size_t point = 1; point < rim.size(); ++point) {
        const std::vector<Vec2> slice = ClippedTo({anchor::centre, rim[point - 1], rim[point]}, sprite.shown);
        const int first = Begin(sprite);
        for (const Vec2 share : slice) add(share);
        // A slice cut away altogether has no corners and adds no triangle; what is left of others
        // is convex and can fan out from its first corner.
        for (int corner = 2; corner < static_cast<int>(slice.size()); ++corner)
            list_.indices.insert(list_.indices.end(), {first, first + corner - 1, first + corner});
    }
}

void Painter::PictureSliced(const Art& art, const Rect& rect, Color tint, float border) {
    if (!art.Exists() || IsOutOfSight(rect)) return;
    // In a rectangle too small for two borders the corners shrink but still take the full border
    // from the picture, so they are squeezed rather than cut off.
    NineSlice(textures_.Picture(art, art.Size().x * state.pixelsPerUnit), rect,
        std::min(border, std::min(rect.Width(), rect.Height()) / 2), {border / art.Size().x, border / art.Size().y},
        tint, tint, false);
}

void Painter::Photo(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, Color tint) {
    if (!IsOutOfSight(rect)) SpriteQuad(textures_.Photo(bitmap), rect, whole, tint, tint);
}

void Painter::Glyph(Font font, char32_t character, Vec2 pen, float size, Color color) {
    if (character == ' ' || color.a <= 0) return;
    const float exact = size * state.pixelsPerUnit;
    const bool isExact = exact >= 12 && exact <= largestExactGlyph;
    // Sizes from 12 to 72 are rounded to whole pixels and drawn at one texel a pixel: 30.4 becomes
    // 30. Others take the next step of 12 and are scaled, as 100 is from 108; past 384 the glyph
    // is stretched from there.
    const float pixels = isExact ? std::round(exact) : std::ceil(Clamp(exact, 12, 384) / 12) * 12;
    const Sprite& sprite = textures_.Glyph(font, character, static_cast<int>(pixels));

    const float unit = isExact ? 1 / state.pixelsPerUnit : size / pixels;
    if (IsUpright(state.toPixels)) {
        // On a whole row of pixels the letters stay sharp.
        const float baseline = state.toPixels(pen).y;
        // Moves the pen by half a pixel at most: at 2 pixels a unit, a baseline at 40.3 goes to
        // 40, and -0.3 / -2 lifts the pen by 0.15 units.
        pen.y += (std::round(baseline) - baseline) / state.toPixels.yAxis.y;
    }
    const Vec2 corner = pen + sprite.offset * unit;
    SpriteQuad(sprite, {corner, corner + sprite.size * unit}, whole, color, color);
}

void Painter::Text(std::string_view text, Vec2 at, Vec2 handle, float size, Color color, Font font) {
    float width = 0;
    // DecodeUtf8 moves `next` on, so the loops have no step of their own. The width has to be
    // known before the first glyph, because the handle says what share of the text's width and
    // capital height lies left of and below `at`.
    for (std::size_t next = 0; next < text.size();) width += GlyphAdvance(font, DecodeUtf8(text, next)) * size;
    Vec2 pen = at - Vec2{width, size * capitalHeight} * handle;
    for (std::size_t next = 0; next < text.size();) {
        const char32_t character = DecodeUtf8(text, next);
        Glyph(font, character, pen, size, color);
        pen.x += GlyphAdvance(font, character) * size;
    }
}

}  // namespace wm
