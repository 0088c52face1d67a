#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/draw/Display.h"
#include "platform/draw/FrameChanges.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace wm {

/// What a window and an unseen surface have in common. The last frame is kept, and a new one is drawn only where it
/// differs from it, clipped to a few boxes; a frame that differs nowhere is not drawn at all. The frame is kept on the
/// screen itself where its buffer keeps its pixels between presents, and otherwise in a texture copied to the screen.
class SdlDisplay : public Display {
public:
    /// For the benchmark.
    struct Counts {
        int frames = 0;
        int drawn = 0;                  ///< Frames that differed from the one before.
        int presented = 0;              ///< Frames shown on the screen.
        double windowsFilled = 0;       ///< Of pixels that triangles, clearing and copying cover.
        double windowsFilledWhole = 0;  ///< Had every frame been drawn whole.
        double tilesChanged = 0;        ///< Shares of the tiles, summed over the frames.
    };

    SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    int CreateTexture(int width, int height) override;
    void UpdateTexture(int texture, int x, int y, const Bitmap& bitmap) override;
    void DestroyTexture(int texture) override;
    void Submit(const DrawList& list) override { SubmitChecked(list, list); }
    bool ChecksFrames() const override { return checking_; }
    void SubmitChecked(const DrawList& list, const DrawList& unculled) override;
    Bitmap ReadPixels(int x, int y, int width, int height) override;

    /// Draws each frame whole a second time, over itself, from the list with nothing left out that cannot be seen,
    /// and logs an error where the two differ. Also on when the environment holds WATTMOOR_CHECK_FRAMES=1.
    void CheckFrames(bool on) { checking_ = on; }
    int FramesThatDiffered() const { return framesThatDiffered_; }
    /// How the last frame is kept, to be drawn over where the next one differs: in the screen's buffer, which tells
    /// how many frames ago it was last shown; in a buffer that keeps its pixels when presented; or in a texture, which
    /// is copied to the screen before each present.
    enum class Keeping { ByAge, Preserved, InATexture };
    Keeping KeepsFrame() const { return keeping_; }
    /// On by default where the screen keeps its frame; off, the frame is kept in a texture there too.
    void KeepFrameOnScreen(bool on);
    bool KeepsFrameOnScreen() const { return keeping_ != Keeping::InATexture; }
    void Count(bool on) { counting_ = on, counts_ = {}; }
    const Counts& GetCounts() const { return counts_; }

protected:
    /// `driver`: one of SDL's video drivers, or null for the desktop's. False when it has no window to give.
    bool Open(const char* driver, const char* title, int width, int height, unsigned windowFlags);
    /// Before anything is asked of the renderer.
    virtual void MakeReady() {}

    /// True once after each frame that drew something.
    bool TakeNewPixels() { return std::exchange(newPixels_, false); }
    /// A window may be drawn on directly: what is drawn there is shown on the next present.
    virtual bool HasScreen() const { return false; }
    /// Asked before each frame drawn on a screen that keeps its pixels: true when they may have been lost since.
    virtual bool ScreenWasRemade() { return false; }
    /// After the window's pixels were lost.
    void DrawWholeNextTime() { changes_.Forget(); }
    /// Takes the first way of keeping the frame that the screen offers and that holds what it promises when tried
    /// with known frames: the buffer's age where it `tellsAge`, then a buffer that keeps its pixels once `preserve`
    /// has asked it to, then a texture. Logs the way taken.
    void ChooseHowToKeep(bool tellsAge, const std::function<bool()>& preserve);
    /// Of the buffer that the next frame is drawn on, in frames shown: 1 when it holds the last one, 0 when unknown.
    virtual int BufferAge() { return 0; }
    /// The target that draws on the screen.
    virtual SDL_Texture* Screen() { return nullptr; }
    /// After the screen's buffers were swapped.
    void Presented() { changes_.Shown(); }
    /// The last frame was drawn on the screen, not on a kept frame of its own.
    bool DrewOnScreen() const { return keeping_ != Keeping::InATexture || straightToScreen_; }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  ///< What has been drawn, where the screen does not keep it.
    Counts counts_;
    bool counting_ = false;

    void Close();

private:
    /// The texture that keeps the frame, made anew when the display's size has changed.
    SDL_Texture* KeptFrame();
    /// Draws each box from the last batch that paints over all of it, with the triangles that reach into it.
    void Draw(const DrawList& list, const std::vector<Rect>& boxes);
    /// Clears the screen and draws every triangle: the reference, which owes nothing to any rule that leaves out.
    void DrawAll(const DrawList& list);
    void Clear(const SDL_Rect& area, const std::array<std::uint8_t, 3>& colour = {9, 13, 34});
    /// Draws three frames of known colours on the screen, presenting each, and reads the buffer back after.
    bool HoldsWhatItPromises(Keeping way);
    void DrawBatch(const DrawList& list, std::size_t index, const SDL_Rect& clip, const int* indices, int count);
    void Check(const DrawList& unculled);

    std::vector<SDL_Texture*> textures_;
    FrameChanges changes_;
    std::vector<int> someIndices_;
    bool hasVideo_ = false;
    bool newPixels_ = false;
    Keeping screenKeeps_ = Keeping::InATexture;
    Keeping keeping_ = Keeping::InATexture;
    bool straightToScreen_ = false;
    bool keptIsStale_ = false;
    int framesToDrawWhole_ = 0;  ///< While the window is being resized.
    bool checking_ = false;
    int framesThatDiffered_ = 0;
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
};

}  // namespace wm
