#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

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

}  // namespace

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
    if (renderer_ != nullptr) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    if (window_ != nullptr) SDL_DestroyWindow(std::exchange(window_, nullptr));
    if (std::exchange(hasVideo_, false)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlDisplay::CreateTexture(int width, int height) {
    MakeReady();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) Fail("Cannot create a texture");
    auto slot = std::ranges::find(textures_, nullptr);
    if (slot == textures_.end()) slot = textures_.insert(slot, nullptr);
    *slot = texture;
    return static_cast<int>(slot - textures_.begin());
}

void SdlDisplay::UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(textures_[texture], &area, bitmap.pixels.data(), bitmap.width * 4);
}

void SdlDisplay::DestroyTexture(int texture) { SDL_DestroyTexture(std::exchange(textures_[texture], nullptr)); }

void SdlDisplay::Submit(const DrawList& list) {
    MakeReady();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 9, 13, 34, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        const bool isLast = index + 1 == list.batches.size();
        const std::size_t vertexEnd = isLast ? list.vertices.size() : list.batches[index + 1].firstVertex;
        const std::size_t indexEnd = isLast ? list.indices.size() : list.batches[index + 1].firstIndex;
        const int left = Whole(batch.clip.min.x), top = Whole(batch.clip.min.y);
        const SDL_Rect clip{left, top, Whole(batch.clip.max.x) - left, Whole(batch.clip.max.y) - top};
        if (indexEnd == batch.firstIndex || clip.w <= 0 || clip.h <= 0) continue;

        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_Texture* texture = batch.texture != noTexture ? textures_[batch.texture] : nullptr;
        if (texture != nullptr) SDL_SetTextureBlendMode(texture, ModeOf(batch.blend));
        SDL_SetRenderDrawBlendMode(renderer_, ModeOf(batch.blend));
        SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]),
            static_cast<int>(vertexEnd - batch.firstVertex), &list.indices[batch.firstIndex],
            static_cast<int>(indexEnd - batch.firstIndex));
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
    if (renderer_ == nullptr) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        auto open = [this](const char* driver) { return Open(driver, "", 16, 16, SDL_WINDOW_HIDDEN); };
        if (!open("offscreen") && !open("dummy")) Fail("Cannot draw off screen");
    }
    if (targetSize_ == size_) return;
    if (target_ != nullptr) SDL_DestroyTexture(target_);
    target_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, Whole(size_.x), Whole(size_.y));
    if (target_ == nullptr || SDL_SetRenderTarget(renderer_, target_) != 0) Fail("Cannot draw off screen");
    targetSize_ = size_;
}

void OffscreenDisplay::Present() { ReadPixels(0, 0, 1, 1); }  // Nothing is shown, but the frame must be finished.

}  // namespace wm
