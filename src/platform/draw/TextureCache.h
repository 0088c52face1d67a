#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw/Font.h"
#include "platform/scene/Geometry.h"

namespace wm {

class Art;
class Display;

/// Pixels on a texture.
struct Sprite {
    int texture = -1;
    Rect uv;      ///< From the bottom left of the picture to its top right.
    Vec2 size;    ///< In pixels.
    Vec2 offset;  ///< A glyph's: from the pen to its bottom left.
    /// A picture's: the share of it that the texture holds, from its bottom left; what lies around is transparent.
    Rect shown{{0, 0}, {1, 1}};
    /// A picture's: the share of it, likewise, around every pixel that is not wholly opaque; empty when there is none.
    Rect seeThrough{{0, 0}, {1, 1}};
    bool opaque = false;

    explicit operator bool() const { return texture != -1; }
};

/// Everything drawn is rasterised at the size it is first needed and kept. Small things share one atlas, so that most
/// of a frame is a single batch; large pictures have textures of their own. Pictures are rasterised on other threads.
class TextureCache {
public:
    explicit TextureCache(Display& display);
    ~TextureCache();

    /// Takes in finished pictures and lets old ones go. A hurried frame leaves pictures for later when it runs late.
    void BeginFrame(bool hurried);
    /// Takes in the pictures finished since: the small ones all, the large ones as far as the frame's time allows.
    void TakeFinished();
    /// Waits for the pictures in preparation. False when there were none.
    bool Finish();
    /// Waits for the small pictures in preparation until the frame's time is up. True when some are ready.
    bool AwaitQuickPictures();
    /// Some picture asked for since the finished ones were last taken in was not ready at its size.
    bool LacksPictures() const { return lacking_; }

    /// Fully white, for plain colours.
    const Sprite& Solid() const { return solid_; }
    const Sprite& Glyph(Font font, char32_t character, int pixelSize);
    /// The four corners of a rounded square, all in pixels, with a margin of `blur` + 1. A `stroke` of 0 fills it.
    const Sprite& Rounded(int radius, float stroke, int blur);
    const Sprite& SoftDot();
    /// About that many pixels wide. While it is being prepared: another size of it, or nothing.
    Sprite Picture(const Art& art, float width);
    const Sprite& Photo(const std::shared_ptr<const Bitmap>& bitmap);

private:
    /// A rasterised picture without its transparent border.
    struct Trimmed {
        Bitmap bitmap;
        Rect shown;
        Rect seeThrough;
    };
    struct Rendition {
        int width = 0;
        Sprite sprite;
        std::future<Trimmed> preparing;
        int lastUsed = 0;
        bool isQuick = false;  ///< Small enough for the frame that asked for it to wait.
    };
    class Rasterisers;
    struct KeptPhoto {
        std::weak_ptr<const Bitmap> bitmap;
        Sprite sprite;
    };

    static Trimmed Rasterise(std::string_view svg, int width);
    template <class Make>
    const Sprite& Shape(std::uint64_t key, Make make);
    void Prepare(const Art& art, int width, std::vector<Rendition>& renditions);
    Sprite Upload(const Bitmap& bitmap);
    std::optional<Vec2> ReserveInAtlas(int width, int height);
    void Release(const Sprite& sprite);
    void ClearAtlas();
    /// False when all that is left is in use.
    bool DropOldestPictures();

    Display& display_;
    int atlas_ = -1;
    Sprite solid_;
    struct Shelf {
        int y, height, used;
    };
    std::vector<Shelf> shelves_;
    bool atlasIsFull_ = false;
    int atlasClearedAt_ = 0;

    std::unordered_map<std::uint64_t, Sprite> shapes_;
    std::unordered_map<const Art*, std::vector<Rendition>> pictures_;
    std::vector<KeptPhoto> photos_;
    float looseBytes_ = 0;  ///< In textures other than the atlas.
    int preparing_ = 0;
    int frame_ = 0;
    bool lacking_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::unique_ptr<Rasterisers> rasterisers_;  ///< Last, so that its threads stop first.
};

}  // namespace wm
