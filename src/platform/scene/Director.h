#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/scene/Event.h"
#include "platform/scene/Geometry.h"

namespace wm {

class Input;
class Renderer;
enum class Pictures;
class Scene;

/// Runs the current scene, changes scenes between frames, and joins them to the screen and the player's finger.
class Director {
public:
    struct SceneRecipe {
        std::string name;
        Action build;
    };

    /// Opens the first of the scenes.
    Director(std::vector<SceneRecipe> scenes, Renderer& renderer);
    ~Director();
    static Director& Current();
    static bool Exists();

    // For the game.
    /// Replaces the scene at the end of this frame. Throws for an unknown name.
    void LoadScene(const std::string& name);
    /// Replaces it a few frames later, while `LoadingProgress` climbs from 0 to 1.
    void BeginLoadingScene(const std::string& name);
    float LoadingProgress() const { return loadingProgress_; }
    void RequestQuit() { quitRequested_ = true; }
    /// Multiplies every pixel; 1 leaves the picture as it is.
    void SetBrightness(float brightness) { brightness_ = brightness; }
    float Brightness() const { return brightness_; }
    /// Draws the scene as it stands and reads it back: all of it, or the part of a canvas rectangle on screen.
    Bitmap Capture(std::optional<Rect> area = std::nullopt);

    // For the main loop.
    void Step(float seconds);
    /// A scene's first frame is drawn only once all its pictures are ready, and not in the frame that built it; until
    /// then the window goes on showing the last frame of the scene before, and the new one waits at its start: the
    /// step after a frame that drew nothing is put off.
    void Draw();
    /// As `Draw`, but a scene's first frame is drawn at once, waiting for its pictures: for a clock that moves with
    /// frames alone, as a playtest's, on which waiting a number of frames for other threads would be a race.
    void DrawWithAllPictures();
    /// The last frame drew nothing.
    bool IsWaitingForPictures() const { return waiting_; }
    /// A frame of the current scene has been drawn. Until then the window shows the scene before, or nothing: what the
    /// player touches there is not what lies under the finger.
    bool IsSceneShown() const { return !firstDraw_; }
    /// The orderly end: the scene gets its last calls.
    void Close();
    /// For a pause, after which a phone's system or a browser may end the game without a word: what is under way is
    /// booked, and the company and the preferences are on disk when this returns. The game goes on as before.
    void Settle();
    bool IsQuitRequested() const { return quitRequested_; }
    /// What draws its scenes, which knows where on the window a canvas point is.
    const Renderer& GetRenderer() const { return renderer_; }
    Scene& GetScene() const { return *scene_; }
    Input& GetInput() const { return *input_; }

private:
    const SceneRecipe& RecipeOf(const std::string& name) const;
    void Enter(const SceneRecipe& recipe);
    void DrawFrame(Pictures firstFrame);

    std::vector<SceneRecipe> recipes_;
    Renderer& renderer_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Input> input_;
    const SceneRecipe* next_ = nullptr;
    float loadingProgress_ = 0;
    float brightness_ = 1;
    int language_ = 0;
    bool quitRequested_ = false;
    bool firstDraw_ = true;
    bool waiting_ = false;
    bool enteredInStep_ = false;
    int framesWaited_ = 0;
};

}  // namespace wm
