#include "core/text/TextAsistent.h"

#include "platform/ui/Label.h"

namespace wm {

void TextAsistent::OnShown() {
    StopAllRoutines();
    wait_ = StartRoutine(WriteText());
}

/// With no delay the typing starts before the frame is drawn, or the whole text would flash up first.
void TextAsistent::Update(float) {
    if (delay > 0 || !IsRunning(wait_)) return;
    StopRoutine(wait_);
    TypeMessage();
}

Routine TextAsistent::WriteText() {
    co_await Seconds(delay);
    TypeMessage();
}

void TextAsistent::TypeMessage() {
    StartTypingSound();
    textTyper->Retype(*messageText, secondsPerCharacter_, [self = Ref(this)] {
        if (self) self->StopTypingSound();
    });
}

void TextAsistent::OnCreated() {
    if (!messageText) messageText = message_txt;
    if (textTyper) return;
    textTyper = &Make<TextTyper>();
    GetNode().Carry(*textTyper);
}

void TextAsistent::StartTypingSound() {
    if (isNeeded) errow->Hide();
}

void TextAsistent::StopTypingSound() {
    if (isNeeded) errow->Show();
}

}  // namespace wm
