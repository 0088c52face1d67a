/*
 * Types a text into a label over successive updates. `AddWriter` and `Retype` both go through
 * `Begin`, `Update` advances the count, `Draw` shows the typed part and `Complete` goes idle and
 * runs the callback.
 */
#include "core/text/TextTyper.h"

#include <utility>

#include "platform/formats/Markup.h"
#include "platform/formats/Utf8.h"
#include "platform/ui/Label.h"

namespace wm {

void TextTyper::AddWriter(
    Label& label, std::string text, float secondsPerCharacter, bool invisibleRest, Action whenComplete) {
    label.SetMarkup(std::move(text));
    Begin(label, secondsPerCharacter, invisibleRest, std::move(whenComplete));
}

void TextTyper::Retype(Label& label, float secondsPerCharacter, Action whenComplete) {
    Begin(label, secondsPerCharacter, true, std::move(whenComplete));
}

void TextTyper::Begin(Label& label, float secondsPerCharacter, bool invisibleRest, Action whenComplete) {
    uiText = &label;
    textToWrite = label.Markup();
    length_ = label.CharacterCount();
    characterIndex = 0;
    timePerCharacter = secondsPerCharacter;
    invisibleCharacters = invisibleRest;
    onComplete = std::move(whenComplete);
    Draw();
    // An empty text completes at once, so the callback runs before `Begin` returns.
    if (length_ == 0) Complete();
}

void TextTyper::Update(float seconds) {
    if (!uiText) return;
    // A revision other than the one `Draw` noted means that someone else wrote; typing ends, but
    // the callback still runs.
    if (uiText->Revision() != labelRevision_) return Complete();

    // One long frame may type several characters: from a timer of 0, with 0.025 seconds each, a
    // frame of 0.06 types three and leaves 0.015.
    for (timer -= seconds; timer <= 0 && characterIndex < length_; timer += timePerCharacter) ++characterIndex;
    Draw();
    if (characterIndex == length_) Complete();
}

void TextTyper::Draw() {
    const bool isWhole = characterIndex == length_;
    if (invisibleCharacters) {
        uiText->Reveal(isWhole ? -1 : characterIndex);
    } else if (isWhole) {
        uiText->SetMarkup(textToWrite);
    } else {
        // Tags are stripped while typing, as a cut could fall inside one; the whole markup returns
        // at the end.
        uiText->SetText(Utf8Prefix(StripMarkup(textToWrite), static_cast<std::size_t>(characterIndex)));
    }
    labelRevision_ = uiText->Revision();
}

void TextTyper::Complete() {
    uiText = nullptr;
    // The action may start the next text.
    if (const Action action = std::exchange(onComplete, {})) action();
}

}  // namespace wm
