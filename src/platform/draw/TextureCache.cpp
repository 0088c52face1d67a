#include "platform/draw/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Portable.h"
#include "platform/draw/Art.h"
#include "platform/draw/Display.h"
#include "platform/services/Files.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN_PTHREADS__
#include <emscripten.h>
#endif

namespace wm {
namespace {

using Now = std::chrono::steady_clock;

constexpr int atlasSide = 2048;
constexpr int largestInAtlas = 224;
constexpr float largestSide = 4096;
constexpr float largestAreaAwaited = 300 * 300;
constexpr auto timeForPictures = std::chrono::milliseconds(12);
constexpr int framesBetweenClearings = 300;
/// A browser's files are the page's: a worker that opened one would wait for the page's thread to read it, and that
/// thread may be waiting for the worker. There the file is read before the picture goes to a worker.
#ifdef __EMSCRIPTEN__
constexpr bool readsFilesBeforeWorkers = true;
#else
constexpr bool readsFilesBeforeWorkers = false;
#endif
constexpr int framesKeptUnused = 3;
/// Pictures that are out of use are kept until they take as much memory as this many screens.
constexpr float screensKept = 6;

enum Family : std::uint64_t { glyphs = 1ULL << 60, corners = 2ULL << 60, dots = 3ULL << 60 };

/// A white square whose opacity is a function of the offset from its middle.
template <class Opacity>
Bitmap Mask(int side, Opacity opacity) {
    Bitmap mask = Bitmap::Blank(side, side);
    const float middle = static_cast<float>(side - 1) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::memset(mask.At(x, y), 255, 3);
            mask.At(x, y)[3] =
                static_cast<std::uint8_t>(std::lround(Clamp01(opacity(Vec2{x - middle, y - middle})) * 255));
        }
    }
    return mask;
}

/// With its edges repeated once, so that filtering never reaches a neighbour in the atlas.
Bitmap Bordered(const Bitmap& bitmap) {
    Bitmap bordered = Bitmap::Blank(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        const int row = std::clamp(y - 1, 0, bitmap.height - 1);
        std::memcpy(bordered.At(0, y), bitmap.At(0, row), 4);
        std::memcpy(bordered.At(1, y), bitmap.At(0, row), static_cast<std::size_t>(bitmap.width) * 4);
        std::memcpy(bordered.At(bitmap.width + 1, y), bitmap.At(bitmap.width - 1, row), 4);
    }
    return bordered;
}

/// The last row and column may be only partly covered, and do not count.
bool IsOpaque(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height - 1; ++y) {
        for (int x = 0; x < bitmap.width - 1; ++x) {
            if (bitmap.At(x, y)[3] < 250) return false;
        }
    }
    return true;
}

/// Whole pixels, from the top left.
struct PixelBox {
    int left, top, right, bottom;  ///< Right and bottom just outside.
};

/// The smallest box around the pixels whose opacity `counts`. Nothing when there are none.
template <class Counts>
std::optional<PixelBox> BoxAround(const Bitmap& bitmap, Counts counts) {
    PixelBox box{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (counts(bitmap.At(x, y)[3]))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box.left < box.right ? std::optional(box) : std::nullopt;
}

/// Around the pixels that can be seen, and two more to each side: a picture drawn from it, turned or smaller than it
/// was rasterised, still fades into nothing at its edges just as the whole picture does.
std::optional<PixelBox> VisibleBox(const Bitmap& bitmap) {
    constexpr int margin = 2;
    const std::optional<PixelBox> box = BoxAround(bitmap, [](std::uint8_t opacity) { return opacity > 0; });
    if (!box) return std::nullopt;
    return PixelBox{std::max(box->left - margin, 0), std::max(box->top - margin, 0),
        std::min(box->right + margin, bitmap.width), std::min(box->bottom + margin, bitmap.height)};
}

/// The share of the bitmap, from its bottom left.
Rect ShareOf(const Bitmap& bitmap, const PixelBox& box) {
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    return {{static_cast<float>(box.left) / size.x, 1 - static_cast<float>(box.bottom) / size.y},
        {static_cast<float>(box.right) / size.x, 1 - static_cast<float>(box.top) / size.y}};
}

Bitmap Cropped(const Bitmap& bitmap, const PixelBox& box) {
    Bitmap part = Bitmap::Blank(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < part.height; ++y)
        std::memcpy(part.At(0, y), bitmap.At(box.left, box.top + y), static_cast<std::size_t>(part.width) * 4);
    return part;
}

float Bytes(Vec2 size) { return size.x * size.y * 4; }

/// Half the cores, two to four. In a browser a thread runs on a worker the page started with the game
/// (cmake/WebBundle.cmake says how many): there are as many threads as those, since one more would wait for the
/// page's event loop to start a worker for it.
int RasteriserCount() {
#ifdef __EMSCRIPTEN_PTHREADS__
    return EM_ASM_INT(return PThread.unusedWorkers.length);
#else
    return hasThreads ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4) : 0;
#endif
}

}  // namespace

TextureCache::Trimmed TextureCache::Rasterise(std::string_view svg, int width) {
    Bitmap bitmap = RasteriseSvg(svg, width, static_cast<int>(largestSide));
    const std::optional<PixelBox> seeThrough = BoxAround(bitmap, [](std::uint8_t opacity) { return opacity < 255; });
    Trimmed trimmed{.shown = {{0, 0}, {1, 1}}, .seeThrough = seeThrough ? ShareOf(bitmap, *seeThrough) : Rect{}};
    const std::optional<PixelBox> box = VisibleBox(bitmap);
    // Only a picture that goes to the atlas is trimmed: there its edges are repeated around it. A large one, on a
    // texture of its own, would be sampled a little differently once its quad moved in, and could change a pixel.
    const bool goesToAtlas = box && std::max(box->right - box->left, box->bottom - box->top) <= largestInAtlas;
    if (!goesToAtlas || (box->right - box->left == bitmap.width && box->bottom - box->top == bitmap.height)) {
        trimmed.bitmap = std::move(bitmap);
    } else {
        trimmed.bitmap = Cropped(bitmap, *box);
        trimmed.shown = ShareOf(bitmap, *box);
    }
    return trimmed;
}

/// A few threads that rasterise pictures. One of them takes the large ones first, the others the small ones, so
/// that neither kind waits long behind the other. Where there are no threads, the frame rasterises them itself
/// within its time for pictures.
class TextureCache::Rasterisers {
public:
    Rasterisers() {
        for (int index = 0, count = RasteriserCount(); index < count; ++index)
            threads_.emplace_back([this, index] { Work(index == 0); });
    }

    ~Rasterisers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    std::future<Trimmed> Start(std::string file, int width, bool isQuick) {
        Task task = readsFilesBeforeWorkers
            ? Task([svg = ReadFile(file).value_or(""), width] { return Rasterise(svg, width); })
            : Task([file = std::move(file), width] { return Rasterise(ReadFile(file).value_or(""), width); });
        std::future<Trimmed> bitmap = task.get_future();
        {
            const std::scoped_lock lock(mutex_);
            (isQuick ? quick_ : large_).push_back(std::move(task));
        }
        wake_.notify_all();
        return bitmap;
    }

    /// Where there are no threads, rasterises what waits on this one, the quick pictures first, while there is time.
    void RunUntil(Now::time_point deadline, bool quickOnly) {
        if (!threads_.empty()) return;
        while (Now::now() < deadline && !(quick_.empty() && (quickOnly || large_.empty()))) {
            std::deque<Task>& from = !quick_.empty() ? quick_ : large_;
            Task task = std::move(from.front());
            from.pop_front();
            task();
        }
    }

private:
    using Task = std::packaged_task<Trimmed()>;

    void Work(bool prefersLarge) {
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !quick_.empty() || !large_.empty(); });
                if (stopping_) return;
                std::deque<Task>& preferred = prefersLarge ? large_ : quick_;
                std::deque<Task>& from = !preferred.empty() ? preferred : prefersLarge ? quick_ : large_;
                task = std::move(from.front());
                from.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> quick_, large_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

TextureCache::TextureCache(Display& display) : display_(display), rasterisers_(std::make_unique<Rasterisers>()) {
#ifdef __GLIBC__
    // Otherwise the allocator learns to keep blocks the size of a picture, once for every thread.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
}

TextureCache::~TextureCache() = default;

void TextureCache::BeginFrame(bool hurried) {
    ++frame_;
    deadline_ = hurried ? Now::now() + timeForPictures : Now::time_point::max();
    if (atlas_ < 0) {
        atlas_ = display_.CreateTexture(atlasSide, atlasSide);
        ClearAtlas();
    }
    if (atlasIsFull_ && frame_ - atlasClearedAt_ > framesBetweenClearings) ClearAtlas();
    while (looseBytes_ > screensKept * Bytes(display_.PixelSize()) && DropOldestPictures()) continue;
    std::erase_if(
        photos_, [this](const KeptPhoto& photo) { return photo.bitmap.expired() && (Release(photo.sprite), true); });

    // Even a frame that shows nothing until its pictures are all there keeps to the time for pictures: the screen
    // before it stays while they are made over several frames.
    rasterisers_->RunUntil(Now::now() + timeForPictures, false);
    TakeFinished();
}

void TextureCache::TakeFinished() {
    lacking_ = false;
    if (preparing_ == 0) return;
    bool tookLarge = false;
    for (auto& [art, renditions] : pictures_) {
        for (Rendition& rendition : renditions) {
            if (!rendition.preparing.valid() ||
                rendition.preparing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            // Large pictures finishing together are handed to the display over several frames.
            if (!rendition.isQuick && std::exchange(tookLarge, true) && Now::now() > deadline_) continue;
            Trimmed picture = rendition.preparing.get();
            rendition.sprite = Upload(picture.bitmap);
            rendition.sprite.shown = picture.shown;
            rendition.sprite.seeThrough = picture.seeThrough;
            rendition.lastUsed = frame_;
            --preparing_;
        }
    }
}

bool TextureCache::Finish() {
    rasterisers_->RunUntil(Now::time_point::max(), false);
    for (auto& [art, renditions] : pictures_) {
        for (Rendition& rendition : renditions) {
            if (rendition.preparing.valid()) rendition.preparing.wait();
        }
    }
    return preparing_ > 0;
}

bool TextureCache::AwaitQuickPictures() {
    rasterisers_->RunUntil(deadline_, true);
    bool anyReady = false;
    for (auto& [art, renditions] : pictures_) {
        for (Rendition& rendition : renditions) {
            if (rendition.preparing.valid() && rendition.isQuick)
                anyReady |= rendition.preparing.wait_until(deadline_) == std::future_status::ready;
        }
    }
    return anyReady;
}

void TextureCache::ClearAtlas() {
    for (const auto& [key, sprite] : shapes_) Release(sprite);
    shapes_.clear();
    for (auto& [art, renditions] : pictures_) {
        std::erase_if(renditions, [this](const Rendition& rendition) { return rendition.sprite.texture == atlas_; });
    }
    std::erase_if(photos_, [this](const KeptPhoto& photo) { return photo.sprite.texture == atlas_; });
    shelves_.clear();
    atlasIsFull_ = false;
    atlasClearedAt_ = frame_;
    deadline_ = Now::time_point::max();  // What is on screen must not blink.

    solid_ = Upload(Mask(2, [](Vec2) { return 1.0f; }));
    solid_.uv = Rect::Around(solid_.uv.Centre(), {});
}

bool TextureCache::DropOldestPictures() {
    const float before = looseBytes_;
    int oldest = frame_ - framesKeptUnused;
    auto isLoose = [this](
                       const Rendition& rendition) { return rendition.sprite && rendition.sprite.texture != atlas_; };
    for (const auto& [art, renditions] : pictures_) {
        for (const Rendition& rendition : renditions) {
            if (isLoose(rendition)) oldest = std::min(oldest, rendition.lastUsed);
        }
    }
    for (auto& [art, renditions] : pictures_) {
        std::erase_if(renditions, [&](const Rendition& rendition) {
            return isLoose(rendition) && rendition.lastUsed <= oldest && (Release(rendition.sprite), true);
        });
    }
    return looseBytes_ < before;
}

std::optional<Vec2> TextureCache::ReserveInAtlas(int width, int height) {
    auto shelf = ranges::find_if(shelves_, [=](const Shelf& one) {
        return one.height >= height && one.height <= height * 4 / 3 + 4 && one.used + width <= atlasSide;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        const int rounded = (height + 3) / 4 * 4;
        if (y + rounded > atlasSide) {
            atlasIsFull_ = true;
            return std::nullopt;
        }
        shelf = shelves_.insert(shelves_.end(), {y, rounded, 0});
    }
    return Vec2{static_cast<float>(std::exchange(shelf->used, shelf->used + width)), static_cast<float>(shelf->y)};
}

Sprite TextureCache::Upload(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    if (std::max(bitmap.width, bitmap.height) <= largestInAtlas) {
        if (const std::optional<Vec2> place = ReserveInAtlas(bitmap.width + 2, bitmap.height + 2)) {
            display_.UpdateTexture(atlas_, static_cast<int>(place->x), static_cast<int>(place->y), Bordered(bitmap));
            const Vec2 corner = *place + Vec2{1, 1};
            return {atlas_, {(corner + Vec2{0, size.y}) / atlasSide, (corner + Vec2{size.x, 0}) / atlasSide}, size};
        }
    }
    const int texture = display_.CreateTexture(bitmap.width, bitmap.height);
    display_.UpdateTexture(texture, 0, 0, bitmap);
    looseBytes_ += Bytes(size);
    return {.texture = texture, .uv = {{0, 1}, {1, 0}}, .size = size, .opaque = IsOpaque(bitmap)};
}

void TextureCache::Release(const Sprite& sprite) {
    if (!sprite || sprite.texture == atlas_) return;
    display_.DestroyTexture(sprite.texture);
    looseBytes_ -= Bytes(sprite.size);
}

template <class Make>
const Sprite& TextureCache::Shape(std::uint64_t key, Make make) {
    const auto found = shapes_.find(key);
    return found != shapes_.end() ? found->second : shapes_.emplace(key, make()).first->second;
}

const Sprite& TextureCache::Glyph(Font font, char32_t character, int pixelSize) {
    const auto face = static_cast<std::uint64_t>(font), size = static_cast<std::uint64_t>(pixelSize);
    return Shape(glyphs | face << 48 | size << 32 | character, [&] {
        const GlyphBitmap glyph = RasteriseGlyph(font, character, pixelSize);
        Sprite sprite = Upload(glyph.bitmap);
        sprite.offset = {static_cast<float>(glyph.left), static_cast<float>(glyph.top - glyph.bitmap.height)};
        return sprite;
    });
}

const Sprite& TextureCache::Rounded(int radius, float stroke, int blur) {
    const auto quarters = static_cast<std::uint64_t>(std::ceil(stroke * 4));
    return Shape(corners | quarters << 32 | static_cast<std::uint64_t>(blur << 16 | radius), [&] {
        return Upload(Mask(2 * (radius + blur + 2), [&](Vec2 at) {
            // The two middle rows and columns are straight: they are stretched into the edges.
            const Vec2 fromCorner{std::max(std::abs(at.x) - 1, 0.0f), std::max(std::abs(at.y) - 1, 0.0f)};
            const float depth = static_cast<float>(radius) - fromCorner.Length();
            if (blur > 0) {
                const float share = Clamp01(0.5f + depth / static_cast<float>(2 * blur));
                return share * share * (3 - 2 * share);
            }
            const float hollow = quarters > 0 ? Clamp01(depth - static_cast<float>(quarters) / 4 + 0.5f) : 0;
            return Clamp01(depth + 0.5f) - hollow;
        }));
    });
}

const Sprite& TextureCache::SoftDot() {
    return Shape(dots, [this] {
        return Upload(Mask(128, [](Vec2 at) {
            const float near = Clamp01(1 - at.Length() / 63);
            return near * near * (3 - 2 * near);
        }));
    });
}

Sprite TextureCache::Picture(const Art& art, float width) {
    if (!art.Exists()) return {};
    const float widest = largestSide * std::min(art.Size().x / art.Size().y, 1.0f);
    const int wanted = static_cast<int>(std::ceil(Clamp(width - 0.01f, 4, widest)));
    std::vector<Rendition>& renditions = pictures_[&art];
    auto suits = [wanted](
                     const Rendition& one) { return one.width * 100 >= wanted * 95 && one.width * 2 <= wanted * 3; };
    if (ranges::none_of(renditions, suits)) Prepare(art, wanted, renditions);
    lacking_ = lacking_ ||
        ranges::none_of(renditions, [&](const Rendition& one) { return suits(one) && !one.preparing.valid(); });

    Rendition* nearest = nullptr;
    auto misfit = [&](const Rendition& one) { return std::pair(!suits(one), std::abs(one.width - wanted)); };
    for (Rendition& rendition : renditions) {
        if (rendition.sprite && (nearest == nullptr || misfit(rendition) < misfit(*nearest))) nearest = &rendition;
    }
    if (nearest == nullptr) return {};
    nearest->lastUsed = frame_;
    return nearest->sprite;
}

void TextureCache::Prepare(const Art& art, int width, std::vector<Rendition>& renditions) {
    // Every picture is rasterised on another thread, so that one costly drawing cannot hold up the frame and the
    // pictures of a new screen are drawn side by side. The frame waits for the small ones until its deadline.
    auto start = [&](int side, bool isQuick) {
        renditions.push_back({side, {}, rasterisers_->Start(art.File(), side, isQuick), frame_, isQuick});
        ++preparing_;
    };
    if (static_cast<float>(width * width) * art.Size().y / art.Size().x <= largestAreaAwaited) {
        start(width, true);
        return;
    }
    // A window being resized asks for a new size in every frame: one at a time is enough.
    if (ranges::any_of(renditions, [](const Rendition& one) { return one.preparing.valid(); })) return;
    const bool needsSketch = renditions.empty() && deadline_ != Now::time_point::max();
    start(width, false);
    if (needsSketch) start(std::min(width / 3, largestInAtlas), true);
}

const Sprite& TextureCache::Photo(const std::shared_ptr<const Bitmap>& bitmap) {
    const auto kept = ranges::find_if(photos_, [&](const KeptPhoto& one) { return one.bitmap.lock() == bitmap; });
    return kept != photos_.end() ? kept->sprite : photos_.emplace_back(KeptPhoto{bitmap, Upload(*bitmap)}).sprite;
}

}  // namespace wm
