#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/Portable.h"
#include "platform/services/Log.h"

namespace wm {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

SDL_BlendMode ModeOf(Blend blend) {
    switch (blend) {
        case Blend::Opaque: return SDL_BLENDMODE_NONE;
        case Blend::Add: return SDL_BLENDMODE_ADD;
        case Blend::Brighten: return SDL_BLENDMODE_MUL;
        case Blend::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

int Whole(float value) { return static_cast<int>(std::lround(value)); }

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

/// A window being resized makes its buffer anew, empty, from one frame to the next, and sometimes before the frame
/// can know it: its frames are drawn whole until it has kept one size for half a second.
constexpr int framesOfAResize = 30;

/// Of the screen's pixels, the share of changed ones from which a frame is drawn whole.
constexpr float nearlyAll = 0.85f;

SDL_Rect ToSdl(const Rect& rect) {
    const int left = Whole(rect.min.x), top = Whole(rect.min.y);
    return {left, top, Whole(rect.max.x) - left, Whole(rect.max.y) - top};
}

}  // namespace

SdlDisplay::SdlDisplay() {
    const char* check = std::getenv("WATTMOOR_CHECK_FRAMES");
    checking_ = check != nullptr && std::string_view(check) == "1";
}

SdlDisplay::~SdlDisplay() { Close(); }

bool SdlDisplay::Open(const char* driver, const char* title, int width, int height, unsigned windowFlags) {
    if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (hasVideo_) {
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
    }
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) Close();
    return renderer_ != nullptr;
}

void SdlDisplay::Close() {
    if (frame_ != nullptr) SDL_DestroyTexture(std::exchange(frame_, nullptr));
    if (renderer_ != nullptr) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    if (window_ != nullptr) SDL_DestroyWindow(std::exchange(window_, nullptr));
    if (std::exchange(hasVideo_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlDisplay::CreateTexture(int width, int height) {
    MakeReady();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) Fail("Cannot create a texture");
    auto slot = ranges::find(textures_, nullptr);
    if (slot == textures_.end()) slot = textures_.insert(slot, nullptr);
    *slot = texture;
    return static_cast<int>(slot - textures_.begin());
}

void SdlDisplay::UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(textures_[texture], &area, bitmap.pixels.data(), bitmap.width * 4);
    int width = 1, height = 1;
    SDL_QueryTexture(textures_[texture], nullptr, nullptr, &width, &height);
    // With a texel more on each side, as far as filtering reaches.
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 corner{static_cast<float>(x), static_cast<float>(y)};
    const Vec2 far = corner + Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    changes_.Uploaded(texture,
        {(corner - Vec2{1, 1}) * Vec2{1 / size.x, 1 / size.y}, (far + Vec2{1, 1}) * Vec2{1 / size.x, 1 / size.y}});
}

void SdlDisplay::DestroyTexture(int texture) { SDL_DestroyTexture(std::exchange(textures_[texture], nullptr)); }

SDL_Texture* SdlDisplay::KeptFrame() {
    const int width = Whole(PixelSize().x), height = Whole(PixelSize().y);
    int keptWidth = 0, keptHeight = 0;
    if (frame_ != nullptr) SDL_QueryTexture(frame_, nullptr, nullptr, &keptWidth, &keptHeight);
    if (frame_ != nullptr && keptWidth == width && keptHeight == height) return frame_;
    if (frame_ != nullptr) SDL_DestroyTexture(frame_);
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (frame_ == nullptr) Fail("Cannot keep the frame");
    SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    return frame_;
}

void SdlDisplay::KeepFrameOnScreen(bool on) {
    const Keeping way = on ? screenKeeps_ : Keeping::InATexture;
    if (std::exchange(keeping_, way) == way) return;
    if (frame_ != nullptr) SDL_DestroyTexture(std::exchange(frame_, nullptr));
    DrawWholeNextTime();
}

void SdlDisplay::ChooseHowToKeep(bool tellsAge, const std::function<bool()>& preserve) {
    if (tellsAge && HoldsWhatItPromises(Keeping::ByAge)) {
        screenKeeps_ = Keeping::ByAge;
    } else if (preserve && preserve() && HoldsWhatItPromises(Keeping::Preserved)) {
        screenKeeps_ = Keeping::Preserved;
    }
    keeping_ = screenKeeps_;
    DrawWholeNextTime();
    constexpr const char* ways[] = {
        "The screen's buffers tell their age: each frame is drawn in the buffer where it changed since that buffer "
        "was shown",
        "The screen keeps its frame in its own buffer, drawn over where it changes",
        "The screen keeps its frame in a texture, copied to it before each present"};
    LogInfo(ways[static_cast<int>(keeping_)]);
}

bool SdlDisplay::HoldsWhatItPromises(Keeping way) {
    // Steps of 8, which a buffer of 16 bits a pixel keeps too; dark, like the first frame that follows.
    constexpr std::array<std::array<std::uint8_t, 3>, FrameChanges::framesKept> known{
        {{8, 16, 40}, {24, 16, 40}, {40, 16, 40}}};
    const Keeping was = std::exchange(keeping_, way);
    const SDL_Rect screen = ToSdl({{}, PixelSize()});
    for (const auto& colour : known) {
        SDL_SetRenderTarget(renderer_, Screen());
        Clear(screen, colour);
        newPixels_ = true;
        Present();
    }
    SDL_SetRenderTarget(renderer_, Screen());
    const int age = way == Keeping::ByAge ? BufferAge() : 1;
    bool holds = age >= 1 && age <= FrameChanges::framesKept;
    for (const auto& [x, y] : {std::pair(0, 0), std::pair(screen.w - 1, 0), std::pair(screen.w / 2, screen.h / 2),
             std::pair(0, screen.h - 1), std::pair(screen.w - 1, screen.h - 1)}) {
        if (!holds) break;
        const Bitmap pixel = ReadPixels(x, y, 1, 1);
        holds = std::equal(pixel.pixels.begin(), pixel.pixels.begin() + 3, known[known.size() - age].begin());
    }
    keeping_ = was;
    return holds;
}

void SdlDisplay::SubmitChecked(const DrawList& list, const DrawList& unculled) {
    MakeReady();
    const Rect screen{{}, PixelSize()};
    if (keeping_ == Keeping::Preserved && ScreenWasRemade()) framesToDrawWhole_ = framesOfAResize;
    if (framesToDrawWhole_ > 0) {
        --framesToDrawWhole_;
        DrawWholeNextTime();
    }
    const std::vector<Rect>& compared = changes_.Compare(list, PixelSize());
    const bool changedAny = !compared.empty();
    const std::vector<Rect> whole{screen};
    // A buffer that tells its age lacks what changed since it was last shown, or everything, when that is unknown.
    const std::vector<Rect>* changed = &compared;
    if (keeping_ == Keeping::ByAge && changedAny) changed = changes_.ChangedSince(BufferAge());
    if (changed == nullptr) changed = &whole;
    float covered = 0;
    for (const Rect& box : *changed) covered += box.Width() * box.Height();
    // A frame that changes nearly everywhere is drawn whole. Where the frame is kept in a texture, such a frame goes
    // straight to the screen, and the kept frame is then drawn whole in the next frame that does not, even one that
    // changes nothing, so that it can be read.
    const bool nearlyEverywhere = !changed->empty() && covered >= nearlyAll * screen.Width() * screen.Height();
    straightToScreen_ = keeping_ == Keeping::InATexture && HasScreen() && nearlyEverywhere;
    const bool drawsWhole = std::exchange(keptIsStale_, straightToScreen_) || nearlyEverywhere;
    const std::vector<Rect>& boxes = drawsWhole ? whole : *changed;
    if (SDL_SetRenderTarget(renderer_, DrewOnScreen() ? Screen() : KeptFrame()) != 0) Fail("Cannot keep the frame");
    if (counting_) {
        ++counts_.frames;
        counts_.drawn += boxes.empty() ? 0 : 1;
        counts_.tilesChanged += changes_.ShareOfTilesChanged();
        counts_.windowsFilled += WindowsFilled(list, boxes, PixelSize());
        counts_.windowsFilledWhole += WindowsFilled(list, whole, PixelSize());
    }
    if (!boxes.empty()) Draw(list, boxes);
    if (changedAny) newPixels_ = true;
    // While the window is resized its buffer can be made anew between drawing a frame and reading it back.
    if (checking_ && framesToDrawWhole_ == 0) Check(unculled);
}

void SdlDisplay::Clear(const SDL_Rect& area, const std::array<std::uint8_t, 3>& colour) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, colour[0], colour[1], colour[2], 255);
    SDL_RenderFillRect(renderer_, &area);
}

void SdlDisplay::DrawBatch(
    const DrawList& list, std::size_t index, const SDL_Rect& clip, const int* indices, int count) {
    const DrawList::Batch& batch = list.batches[index];
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_Texture* texture = batch.texture != noTexture ? textures_[batch.texture] : nullptr;
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, ModeOf(batch.blend));
    SDL_SetRenderDrawBlendMode(renderer_, ModeOf(batch.blend));
    const std::size_t vertexEnd =
        index + 1 == list.batches.size() ? list.vertices.size() : list.batches[index + 1].firstVertex;
    SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
        static_cast<int>(vertexEnd - batch.firstVertex), indices, count);
}

void SdlDisplay::Draw(const DrawList& list, const std::vector<Rect>& boxes) {
    for (const Rect& box : boxes) {
        // What is drawn in the box before a batch that paints over all of it cannot be seen.
        const std::optional<std::size_t> cover = LastPaintingOver(list, box);
        if (!cover) Clear(ToSdl(box));
        for (std::size_t index = cover.value_or(0); index < list.batches.size(); ++index) {
            const BatchRange range = IndicesOf(list, index);
            const SDL_Rect clip = ToSdl(WholeClip(list.batches[index]).Intersection(box));
            if (range.endIndex == range.firstIndex || clip.w <= 0 || clip.h <= 0) continue;
            if (changes_.ReachOf(index).Intersection(box).IsEmpty()) continue;

            // Only the triangles that reach into the box.
            const Rect& reach = changes_.ReachOf(index);
            const bool isWhole = reach.Intersection(box) == reach;
            if (!isWhole) {
                someIndices_.clear();
                for (std::size_t first = range.firstIndex; first + 2 < range.endIndex; first += 3) {
                    if (changes_.TriangleReach(first).Intersection(box).IsEmpty()) continue;
                    someIndices_.insert(
                        someIndices_.end(), list.indices.data() + first, list.indices.data() + first + 3);
                }
            }
            const int* indices = isWhole ? list.indices.data() + range.firstIndex : someIndices_.data();
            const auto count = static_cast<int>(isWhole ? range.endIndex - range.firstIndex : someIndices_.size());
            if (count > 0) DrawBatch(list, index, clip, indices, count);
        }
    }
}

void SdlDisplay::DrawAll(const DrawList& list) {
    const Rect screen{{}, PixelSize()};
    Clear(ToSdl(screen));
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const BatchRange range = IndicesOf(list, index);
        const SDL_Rect clip = ToSdl(WholeClip(list.batches[index]).Intersection(screen));
        if (range.endIndex == range.firstIndex || clip.w <= 0 || clip.h <= 0) continue;
        DrawBatch(list, index, clip, list.indices.data() + range.firstIndex,
            static_cast<int>(range.endIndex - range.firstIndex));
    }
}

void SdlDisplay::Check(const DrawList& unculled) {
    const int width = Whole(PixelSize().x), height = Whole(PixelSize().y);
    const Bitmap drawn = ReadPixels(0, 0, width, height);
    // Drawn whole again where it was drawn, since a window and a texture do not fill the same pixels along an edge
    // through their centres. It is cleared first and every triangle of every batch is drawn, so nothing of what was
    // there stays and nothing that a rule left out is missing.
    DrawAll(unculled);
    const Bitmap whole = ReadPixels(0, 0, width, height);
    for (std::size_t at = 0; at < drawn.pixels.size(); at += 4) {
        if (std::memcmp(&drawn.pixels[at], &whole.pixels[at], 4) == 0) continue;
        ++framesThatDiffered_;
        const auto pixel = static_cast<int>(at / 4);
        return LogError(fmt::format(
            "A frame drawn where it changed differs from the whole frame at {}, {}", pixel % width, pixel / width));
    }
}

Bitmap SdlDisplay::ReadPixels(int x, int y, int width, int height) {
    Bitmap bitmap = Bitmap::Blank(width, height);
    const SDL_Rect area{x, y, width, height};
    if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4) != 0) {
        Fail("Cannot read the picture back");
    }
    for (std::size_t opacity = 3; opacity < bitmap.pixels.size(); opacity += 4) bitmap.pixels[opacity] = 255;
    return bitmap;
}

void OffscreenDisplay::MakeReady() {
    if (renderer_ != nullptr) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto open = [this](const char* driver) { return Open(driver, "", 16, 16, SDL_WINDOW_HIDDEN); };
    if (!open("offscreen") && !open("dummy")) Fail("Cannot draw off screen");
}

// Nothing is shown, but a frame that drew must be finished.
void OffscreenDisplay::Present() {
    if (!TakeNewPixels()) return;
    ReadPixels(0, 0, 1, 1);
    Presented();
}

}  // namespace wm
