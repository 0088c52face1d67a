#pragma once

#include "core/text/TextTyper.h"

namespace wm {

/// Types out what its label holds, each time it is shown.
///
///     auto& assistant = Make<TextAsistent>();
///     Text(Into(dialogues.message_txt, assistant.message_txt), text::body).Carry(assistant)
class TextAsistent : public Component {
public:
    explicit TextAsistent(float secondsPerCharacter = 0.025f) : secondsPerCharacter_(secondsPerCharacter) {}

    float delay = 0;
    Field<Label> message_txt{"message_txt"};
    /// These two are found by the assistant itself unless the screen sets them.
    Ref<TextTyper> textTyper;
    Ref<Label> messageText;
    /// With `isNeeded`, the arrow is hidden while the text is being typed.
    Ref<Node> errow;
    bool isNeeded = false;

    void TypeMessage();
    void StartTypingSound();
    void StopTypingSound();

private:
    void OnCreated() override;
    void OnShown() override;
    void Update(float seconds) override;
    Routine WriteText();

    float secondsPerCharacter_;
    RoutineId wait_{};
};

/// Slow, like a pen.
class TextSigningAsistent : public TextAsistent {
public:
    TextSigningAsistent() : TextAsistent(0.2f) {}
};

}  // namespace wm
