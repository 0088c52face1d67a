#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/draw/Font.h"
#include "platform/scene/Color.h"
#include "platform/scene/Geometry.h"

namespace wm {

class Art;
class TextureCache;
struct DrawList;
struct Sprite;
enum class Blend;

/// A corner of a coloured mesh.
struct ColoredPoint {
    Vec2 at;
    Color color;
};

/// Turns shapes in a node's own coordinates into the frame's triangles.
class Painter {
public:
    struct State {
        Transform toPixels;
        Rect clip;            ///< In pixels.
        float pixelsPerUnit;  ///< At rest: what pictures and glyphs are prepared for.
        float opacity = 1;
        bool additive = false;
    };

    /// `leavingOut`: whether what cannot be seen is left out of the list; drawn with nothing left out, a frame is the
    /// reference that one drawn only where it changed is compared with.
    Painter(DrawList& list, TextureCache& textures, Vec2 pixelSize, float pixelsPerUnit, bool leavingOut = true);

    void FillRect(const Rect& rect, Color color) { FillRect(rect, color, color); }
    void FillRect(const Rect& rect, Color top, Color bottom);
    void FillRounded(const Rect& rect, float radius, Color color) { FillRounded(rect, radius, color, color); }
    void FillRounded(const Rect& rect, float radius, Color top, Color bottom);
    /// An outline along the inside of the rectangle.
    void StrokeRounded(const Rect& rect, float radius, float width, Color color);
    /// A rounded rectangle whose edge fades out over `blur` units to each side.
    void FillBlurred(const Rect& rect, float radius, float blur, Color color);
    /// Everything on screen except a rounded hole.
    void FillAround(const Rect& hole, float radius, Color color);
    void FillScreen(Color color);
    void FillCircle(Vec2 centre, float radius, Color color);
    /// A soft dot, brightest in the middle.
    void Glow(const Rect& rect, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// A band along a circle between two angles, in degrees anticlockwise from the right. As wide as twice its
    /// radius, it is a slice of a pie.
    void Arc(Vec2 centre, float radius, float width, float from, float to, Color color);
    void Triangle(ColoredPoint a, ColoredPoint b, ColoredPoint c);
    /// The corners in order around it.
    void Quad(ColoredPoint a, ColoredPoint b, ColoredPoint c, ColoredPoint d);

    /// `part` is the share of the picture that is drawn, from its bottom left.
    void Picture(const Art& art, const Rect& rect, Color tint = color::white, const Rect& part = {{0, 0}, {1, 1}});
    /// The clockwise sweep from the top, `turn` from 0 to 1.
    void PictureSweep(const Art& art, const Rect& rect, Color tint, float turn);
    /// Keeps `border` units of each edge unstretched.
    void PictureSliced(const Art& art, const Rect& rect, Color tint, float border);
    void Photo(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, Color tint);
    void Glyph(Font font, char32_t character, Vec2 pen, float size, Color color);
    /// One plain line, with its `handle` point on `at`; for the figures of a chart.
    void Text(std::string_view text, Vec2 at, Vec2 handle, float size, Color color, Font font = Font::Bold);

    /// Copy it before a change and assign it back afterwards.
    State state;
    void Apply(const Transform& transform) { state.toPixels = state.toPixels * transform; }
    void Clip(const Rect& rect) { state.clip = state.clip.Intersection(state.toPixels.Bounds(rect)); }
    bool IsOutOfSight(const Rect& rect) const {
        return leavingOut_ && state.clip.Intersection(state.toPixels.Bounds(rect)).IsEmpty();
    }

    /// Multiplies all that has been drawn so far.
    void Brighten(float factor);

private:
    /// Makes the last batch one for that texture, and gives the index that the next vertex will have in it.
    int Begin(const Sprite& sprite, Blend blend);
    int Begin(const Sprite& sprite);
    void AddVertex(Vec2 at, Color color, Vec2 uv);
    void AddQuad(int a, int b, int c, int d);
    void SpriteQuad(const Sprite& sprite, Rect rect, Rect part, Color top, Color bottom);
    /// Drops what an upright quad about to be drawn hides, with all opacity; `picture` is the whole picture's
    /// rectangle when the quad draws all of it that can be seen, `drawn` the pixels the quad covers.
    void LeaveOutWhatIsHidden(const Sprite& sprite, bool opaque, const Rect* picture, const Rect& drawn);
    /// Cuts the clips of the see-through batches before the last one short of an opaque bar, in whole pixels, that
    /// reaches across the window, where the rest of the clip is a rectangle: what they would draw under it cannot be
    /// seen.
    void CutOffWhatABarHides(const Rect& bar);
    void NineSlice(
        const Sprite& sprite, const Rect& rect, float corner, Vec2 share, Color top, Color bottom, bool hollow);
    void Rounded(const Rect& rect, float radius, float stroke, float blur, Color top, Color bottom);
    /// One cut across a soft-edged band, joined to the cut before unless it is the first.
    void BandCut(Vec2 centre, Vec2 across, float width, Color color, bool first);
    Sprite SpriteFor(const Art& art, const Rect& rect);
    Rect ScreenInLocal() const;

    /// The last opaque upright area drawn, in pixels, and the batch it was drawn in.
    struct Cover {
        Rect pixels;
        std::size_t batch;
    };

    DrawList& list_;
    TextureCache& textures_;
    Vec2 pixelSize_;
    bool leavingOut_;
    std::optional<Cover> cover_;
};

}  // namespace wm
