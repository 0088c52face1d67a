#pragma once

#include <string>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// Leafs through a list of characters, and enters the game with one. With an empty list it does nothing.
class CharacterSelectController : public Component {
public:
    struct CharacterSelectObject {
        std::string splash;
        std::string characterName;
        Color characterColor;
    };

    std::vector<CharacterSelectObject> characterLists;
    int selectedCharacterIndex = 0;
    Color desiredColor;
    Field<Label> characterName{"characterName"};
    Field<Image> characterSplash{"characterSplash"};
    Field<Graphic> backgroundColor{"backgroundColor"};
    std::string arrowClickSFX, characterSelectMusic;
    float backgroundColorTransitionSpeed = 10;

    void LeftArrow() { Step(-1); }
    void RightArrow() { Step(1); }
    void UpdateCharacterSelect();
    void ConfirmSelection();
    static void ToGame();

private:
    void Start() override;
    void Update(float seconds) override;
    void Step(int by);
    const CharacterSelectObject& Selected() const;
};

}  // namespace wm
