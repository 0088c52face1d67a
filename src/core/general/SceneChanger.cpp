/*
 * Runs the covering transition as long as the stored flag is not 1, and loads the scene after it.
 */
#include "core/general/SceneChanger.h"

#include "platform/scene/Director.h"
#include "platform/services/Preferences.h"

namespace wm {
namespace {

constexpr std::string_view doneKey = "Level";

}  // namespace

void SceneChanger::Update(float) {
    triggerCode = Prefs().GetInt(doneKey);
    if (triggerCode != 1) StartRoutine(LoadLevel("Menu"));
}

Routine SceneChanger::LoadLevel(std::string scene) {
    triggerEnter = true;
    // Flag and preference are set before the wait in Cover, so that later calls of Update read 1
    // and start no second transition.
    triggerCode = 1;
    Prefs().SetInt(doneKey, 1);
    co_await Cover();
    triggerEnter = false;
    Director::Current().LoadScene(scene);
}

}  // namespace wm
