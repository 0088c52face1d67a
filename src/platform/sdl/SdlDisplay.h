#pragma once

#include <vector>

#include "platform/draw/Display.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace wm {

/// What a window and an unseen surface have in common.
class SdlDisplay : public Display {
public:
    SdlDisplay() = default;
    SdlDisplay(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    int CreateTexture(int width, int height) override;
    void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) override;
    void DestroyTexture(int texture) override;
    void Submit(const DrawList& list) override;
    Bitmap ReadPixels(int x, int y, int width, int height) override;

protected:
    /// `driver`: one of SDL's video drivers, or null for the desktop's. False when it has no window to give.
    bool Open(const char* driver, const char* title, int width, int height, unsigned windowFlags);
    /// Before anything is asked of the renderer.
    virtual void MakeReady() {}

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;

private:
    void Close();

    std::vector<SDL_Texture*> textures_;
    bool hasVideo_ = false;
};

/// Needs no display, and starts no renderer until something is drawn.
class OffscreenDisplay : public SdlDisplay {
public:
    explicit OffscreenDisplay(Vec2 size) : size_(size) {}

    Vec2 PixelSize() const override { return size_; }
    void Resize(Vec2 size) { size_ = size; }
    void Present() override;

private:
    void MakeReady() override;

    Vec2 size_;
    Vec2 targetSize_;
    SDL_Texture* target_ = nullptr;
};

}  // namespace wm
