#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

// The ways from one scene to another.
namespace wm {

/// Loads a scene behind a progress bar.
class ProgressSceneLoader : public Component {
public:
    static inline Ref<ProgressSceneLoader> Instance;

    Field<Node> canvas{"canvas"};
    Field<Graphic> slider{"slider"};
    /// The load under way.
    RoutineId operation{};

    void LoadScene(const std::string& sceneName);
    void UpdateProgressUI(float progress);

private:
    Routine BeginLoad(std::string sceneName);
};

/// Carried by a button, which then leads to a scene.
class LoadSceneButton : public Component {
public:
    std::string sceneToLoad;
    void LoadScene();

private:
    void OnCreated() override;
};

/// Loads a scene once the clip "Start" has had time to cover this one.
class SceneTransition : public Component {
public:
    Field<Animator> transition{"transition"};
    float transitonTime = 0;

protected:
    Routine Cover();
};

class MapSceneLoader : public SceneTransition {
public:
    std::string sceneName;
    void LoadNewScene() { StartRoutine(CoverAndLoad()); }

private:
    Routine CoverAndLoad();
};

/// The way back from a scene that shows the player's bikes.
class MyBikeBackScene : public Component {
public:
    /// A scene's name or, after `SavedLevel`, the company's.
    std::string levelToLoad;

    void OpenMyBikeScene();
    void SavedLevel();
    void OnLoadGame();
};

/// Lays out every picture of the art's folder "BgImages" on the node that carries it.
class MyBikeBg : public Component {
public:
    std::vector<std::string> bgImage;

private:
    void OnCreated() override;
};

}  // namespace wm
