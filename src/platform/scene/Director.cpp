/*
 * Runs one scene at a time and swaps scenes at the end of a step. A load request only leaves its
 * recipe in `next_`; `Step` counts the progress up, then `Enter` closes the old scene and builds
 * the new one. `Step` and `Draw` are meant to alternate, and steer each other through
 * `enteredInStep_` and `waiting_`: a draw that shows nothing makes the following step return at
 * once.
 */
#include "platform/scene/Director.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Portable.h"
#include "platform/draw/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

// One thirty-second, which a float holds exactly, so 32 steps add up to exactly 1 and the 33rd
// enters the scene.
constexpr float loadingProgressPerFrame = 0.03125f;
/// After so many, a scene's first frame waits for whatever pictures it still lacks.
constexpr int framesWaitedAtMost = 60;

Director* current = nullptr;

}  // namespace

Director::Director(std::vector<SceneRecipe> scenes, Renderer& renderer)
    : recipes_(std::move(scenes)), renderer_(renderer), input_(std::make_unique<Input>()) {
    // Set before `Enter`, so that the first scene's build step can already call `Current`.
    current = this;
    Enter(recipes_.at(0));
}

Director::~Director() {
    // Members are destroyed in reverse order, which would take `input_` first. Resetting here lets
    // the scene go while both the input and `Current` still exist.
    scene_.reset();
    current = nullptr;
}

bool Director::Exists() { return current != nullptr; }

Director& Director::Current() {
    if (current == nullptr) throw std::logic_error("There is no director");
    return *current;
}

const Director::SceneRecipe& Director::RecipeOf(const std::string& name) const {
    const auto recipe = ranges::find(recipes_, name, &SceneRecipe::name);
    if (recipe == recipes_.end()) throw std::invalid_argument("There is no scene named " + name);
    return *recipe;
}

void Director::LoadScene(const std::string& name) {
    // Points into `recipes_`, so that list must not change while a load is pending.
    next_ = &RecipeOf(name);
    loadingProgress_ = 1;
}

void Director::BeginLoadingScene(const std::string& name) {
    const SceneRecipe& recipe = RecipeOf(name);
    // A second request while one is pending changes the target but keeps the progress already
    // made.
    if (next_ == nullptr) loadingProgress_ = 0;
    next_ = &recipe;
}

void Director::Enter(const SceneRecipe& recipe) {
    // Closing comes before `next_` is cleared, so a load requested during the old scene's last
    // calls is dropped.
    if (scene_) scene_->Close();
    next_ = nullptr;
    scene_.reset();
    scene_ = std::make_unique<Scene>(recipe.name);
    scene_->SetCanvasSize(renderer_.CanvasSize());
    language_ = Phrases().Revision();
    firstDraw_ = true;
    waiting_ = enteredInStep_ = false;
    framesWaited_ = 0;
    // A build that throws is logged, and the scene opens with whatever was built by then.
    Guarded(recipe.build);
    scene_->Open();
}

void Director::Step(float seconds) {
    // Reading the flag also clears it, so each empty frame puts off one step, and that step's
    // seconds are dropped.
    if (std::exchange(waiting_, false)) return;
    scene_->SetCanvasSize(renderer_.CanvasSize());
    input_->DropHiddenControls();
    scene_->Step(seconds);
    input_->EndFrame();
    if (language_ != Phrases().Revision()) {
        language_ = Phrases().Revision();
        Label::Retranslate(scene_->Root());
    }

    if (next_ == nullptr) return;
    if (loadingProgress_ < 1) {
        loadingProgress_ += loadingProgressPerFrame;
        return;
    }
    Enter(*next_);
    // No frame of the new scene is drawn before its components have started, nor in the frame that built it.
    scene_->Step(0);
    enteredInStep_ = true;
}

void Director::Draw() {
    if (std::exchange(enteredInStep_, false)) {
        waiting_ = true;
        return;
    }
    DrawFrame(framesWaited_ < framesWaitedAtMost ? Pictures::AllOrNothing : Pictures::Complete);
}

void Director::DrawWithAllPictures() {
    enteredInStep_ = false;
    DrawFrame(Pictures::Complete);
}

void Director::DrawFrame(Pictures firstFrame) {
    waiting_ = !renderer_.Draw(*scene_, brightness_, firstDraw_ ? firstFrame : Pictures::AsReady);
    // Sixty empty frames in a row bring this to 60, and the next `Draw` then asks for `Complete`.
    framesWaited_ = waiting_ ? framesWaited_ + 1 : 0;
    firstDraw_ = firstDraw_ && waiting_;
}

Bitmap Director::Capture(std::optional<Rect> area) { return renderer_.Capture(*scene_, brightness_, area); }

void Director::Close() { scene_->Close(); }

void Director::Settle() {
    scene_->Settle();
    Prefs().Save();
}

}  // namespace wm
