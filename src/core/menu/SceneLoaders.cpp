/*
 * Changes scenes in two ways: behind a progress bar that follows a load under way, or behind a
 * clip that covers the screen before a direct load. LoadSceneButton and MyBikeBackScene share the
 * bar of ProgressSceneLoader::Instance, while MapSceneLoader uses the clip. SavedLevel instead
 * continues the company whose name FoundCompany stored under savedLevelKey.
 */
#include "core/menu/SceneLoaders.h"

#include <filesystem>

#include "core/record/SerializationManager.h"
#include "core/sound/SoundManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Director.h"
#include "platform/services/Files.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace wm {

void ProgressSceneLoader::LoadScene(const std::string& sceneName) {
    // The bar and canvas serve one load at a time, so a second request during a load is dropped.
    if (IsRunning(operation)) return;
    // Emptied before the canvas shows, or the full bar of an earlier load could appear first.
    UpdateProgressUI(0);
    canvas->Show();
    slider->ScaleXTo(1, 0.3f);
    operation = StartRoutine(BeginLoad(sceneName));
}

Routine ProgressSceneLoader::BeginLoad(std::string sceneName) {
    Director& director = Director::Current();
    director.BeginLoadingScene(sceneName);
    do {
        co_await NextFrame();
        UpdateProgressUI(director.LoadingProgress());
    } while (director.LoadingProgress() < 1);
    // The new scene has usually taken this one's place by the time the bar has shrunk.
    slider->ScaleXTo(0, 0.1f).Then([this] { canvas->Hide(); });
}

void ProgressSceneLoader::UpdateProgressUI(float progress) { slider->SetFill(progress); }

void LoadSceneButton::OnCreated() {
    // The cast to a reference throws std::bad_cast if the node is not a Button, so this component
    // must sit on one.
    dynamic_cast<Button&>(GetNode()).onTap.Bind([this] { LoadScene(); });
}

void LoadSceneButton::LoadScene() {
    GetNode().Hide();
    ProgressSceneLoader::Instance->LoadScene(sceneToLoad);
}

Routine SceneTransition::Cover() {
    transition->Trigger("Start");
    // The wait does not follow the clip itself: transitonTime must be at least the time the clip
    // needs to cover the scene, or the change shows.
    co_await Seconds(transitonTime);
}

Routine MapSceneLoader::CoverAndLoad() {
    co_await Cover();
    Director::Current().LoadScene(sceneName);
}

void MyBikeBackScene::OpenMyBikeScene() {
    SoundManager::PlaySound(Sound::ButtonClick);
    SoundManager::PlaySound(Sound::MenuOut);
    ProgressSceneLoader::Instance->LoadScene(levelToLoad);
}

void MyBikeBackScene::SavedLevel() {
    // Without a stored name nothing is loaded and levelToLoad keeps its value.
    if (!Prefs().Holds<std::string>(savedLevelKey)) return;
    levelToLoad = Prefs().GetString(savedLevelKey);
    OnLoadGame();
}

void MyBikeBackScene::OnLoadGame() { LoadCompany(levelToLoad); }

void MyBikeBg::OnCreated() {
    for (const std::string& file : ListFiles(AssetPath("art/BgImages"))) {
        // Drops the folder and the last extension to form the picture's name: a file "sea.png"
        // becomes "BgImages/sea".
        bgImage.push_back("BgImages/" + std::filesystem::path(file).stem().string());
        GetNode().Add(Picture(bgImage.back()));
    }
}

}  // namespace wm
