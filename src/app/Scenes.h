#pragma once

#include <vector>

#include "platform/scene/Director.h"

namespace wm {

/// "MainMenu", where the game starts, and "Game".
std::vector<Director::SceneRecipe> GameScenes();

}  // namespace wm
