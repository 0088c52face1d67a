#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace wm {

/// Reveals a text one character at a time. If someone else writes to the label meanwhile, their text stays.
class TextTyper : public Component {
public:
    /// Empty while idle.
    Ref<Label> uiText;
    std::string textToWrite;
    int characterIndex = 0;
    float timePerCharacter = 0;
    float timer = 0;
    /// The untyped rest keeps its room, so that the words never move.
    bool invisibleCharacters = false;
    Action onComplete;

    /// Types `text`, which may hold tags, from the next frame on.
    void AddWriter(Label& label, std::string text, float secondsPerCharacter, bool invisibleRest, Action whenComplete);
    /// Types what the label holds already; a phrase goes on following the language.
    void Retype(Label& label, float secondsPerCharacter, Action whenComplete);

private:
    void Update(float seconds) override;
    void Begin(Label& label, float secondsPerCharacter, bool invisibleRest, Action whenComplete);
    void Draw();
    void Complete();

    int length_ = 0;
    int labelRevision_ = 0;
};

/// Every label takes tags, so one typer serves plain and rich text alike.
using TextTyperPro = TextTyper;

}  // namespace wm
