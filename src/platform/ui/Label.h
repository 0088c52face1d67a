#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/Phrases.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/View.h"

namespace wm {

class TextBlock;

/// Text that wraps, and shrinks when it still does not fit.
class Label : public Graphic {
public:
    explicit Label(const TextStyle& style = {});
    ~Label() override;

    /// Shown letter for letter: nothing in it is read as a tag.
    void SetText(std::string_view text);
    /// Follows the language from now on.
    void SetText(Phrase phrase);
    /// Text with `<b>`, `<color=#RRGGBB>` or `<color=#RRGGBBAA>` and `<size=40>` or `<size=120%>` tags.
    void SetMarkup(std::string markup);
    const std::string& Markup();
    std::string PlainText();
    /// Goes up at every `SetText` and `SetMarkup`, even with the same text.
    int Revision() const { return revision_; }
    const Phrase* GetPhrase() const { return phrase_ ? &*phrase_ : nullptr; }

    /// Draws only the first characters, laid out as if all were there; a new text shows all again.
    void Reveal(int characters) { revealed_ = characters; }
    int CharacterCount();

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetFont(Font font) { SetStyle(style_.Set(font).In(color_)); }

    /// The text as it is laid out in the label's present size.
    const TextBlock& Block();
    /// Has every label look its phrase up again.
    static void Retranslate(Node& root);

private:
    Vec2 MeasureContent(float width) override;
    void Draw(Painter& painter) override;
    void Assign(std::string markup);
    TextBlock& Shaped();

    TextStyle style_;
    std::optional<Phrase> phrase_;
    std::string markup_;
    std::unique_ptr<TextBlock> block_;
    int revision_ = 0;
    int revealed_ = -1;
};

/// What a label starts with: a phrase, a plain text, or `Into(field)` for a label that its component fills.
/// `{Phrase("Bank_Sign"), Into(bank.sign_txt)}` is both.
struct Words {
    Words() = default;
    Words(Phrase text, Slot<Label> into = {}) : phrase(std::move(text)), slot(std::move(into)) {}
    Words(std::string text, Slot<Label> into = {}) : plain(std::move(text)), slot(std::move(into)) {}
    Words(const char* text, Slot<Label> into = {}) : plain(text), slot(std::move(into)) {}
    template <class... Fields>
    Words(Into<Fields...> into) : slot(into) {}
    bool IsEmpty() const { return !phrase && plain.empty() && !slot; }

    std::optional<Phrase> phrase;
    std::string plain;
    Slot<Label> slot;
};

ViewOf<Label> Text(const Words& words, const TextStyle& style);

}  // namespace wm
