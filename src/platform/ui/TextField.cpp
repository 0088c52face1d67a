/*
 * Edits one line of text with a caret. The text is held twice: as whole characters, in which the
 * caret and the limit count, and as UTF-8 for callers. `Store` keeps both, the caret and the
 * placeholder in step, and `Edit` adds the event. A press gives focus and sets the caret, typing
 * and keys then work at it, and losing focus reports the final text.
 */
#include "platform/ui/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Painter.h"
#include "platform/formats/Utf8.h"
#include "platform/scene/Scene.h"

namespace wm {
namespace {

constexpr float caretWidth = 4;

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t next = 0; next < text.size();) characters += DecodeUtf8(text, next);
    return characters;
}

}  // namespace

TextField::TextField(const TextStyle& style, int limit) : style_(style), limit_(limit) {}

void TextField::Store(std::u32string characters) {
    characters_ = std::move(characters);
    // Only ever shortens; a bare `resize` to the limit would pad a short text with null
    // characters.
    if (limit_ > 0) characters_.resize(std::min(characters_.size(), static_cast<std::size_t>(limit_)));
    caret_ = characters_.size();
    text_.clear();
    for (const char32_t character : characters_) text_ += EncodeUtf8(character);
    if (placeholder_) placeholder_->SetVisible(text_.empty());
}

void TextField::Edit(std::u32string characters, std::size_t caret) {
    const std::string before = text_;
    Store(std::move(characters));
    // The limit may have cut the text, so the caret is held to what is left.
    caret_ = std::min(caret, characters_.size());
    // Listeners get a copy, which stays intact if one of them sets the text again.
    if (text_ != before) onEdited(std::string(text_));
}

// The size in bytes is never less than the number of characters, so `Edit` holds the caret to the
// end.
void TextField::SetText(std::string_view text) { Edit(Decode(text), text.size()); }

void TextField::SetTextSilently(std::string_view text) { Store(Decode(text)); }

void TextField::SetPlaceholder(Ref<Node> placeholder) {
    placeholder_ = std::move(placeholder);
    placeholder_->SetVisible(text_.empty());
}

void TextField::Type(std::string_view text) {
    std::u32string typed = Decode(text);
    std::erase_if(typed, [](char32_t character) { return character < ' '; });
    // Cuts the new characters, not those behind the caret: with limit 10 and 8 present, 2 of 5
    // typed go in. `Store` keeps the length within the limit, so the subtraction cannot wrap
    // around.
    if (limit_ > 0) typed.resize(std::min(typed.size(), static_cast<std::size_t>(limit_) - characters_.size()));
    Edit(std::u32string(characters_).insert(caret_, typed), caret_ + typed.size());
}

void TextField::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) Edit(std::u32string(characters_).erase(caret_ - 1, 1), caret_ - 1);
            break;
        // At the end this erases nothing, and `Edit` then sends no event.
        case Key::Delete: Edit(std::u32string(characters_).erase(caret_, 1), caret_); break;
        case Key::Left: caret_ -= caret_ > 0 ? 1 : 0; break;
        case Key::Right: caret_ = std::min(caret_ + 1, characters_.size()); break;
        case Key::Home: caret_ = 0; break;
        case Key::Down:
        case Key::End: caret_ = characters_.size(); break;
        case Key::Enter:
        // Both keep what was typed.
        case Key::Escape: LoseFocus(); break;
    }
}

void TextField::OnPress(Vec2 at) {
    SetSelected(true);
    float x = Line().min.x - scroll_;
    for (caret_ = 0; caret_ < characters_.size(); ++caret_) {
        const float advance = GlyphAdvance(style_.font, characters_[caret_]) * style_.size;
        // The nearer side of a letter wins. With letters 20 wide, a touch 25 from the start passes
        // the first middle at 10 but not the second at 30, so the caret lands at 1.
        if (at.x < x + advance / 2) break;
        x += advance;
    }
}

void TextField::LoseFocus() {
    // Makes sure `onFinished` comes once per focus, even if a listener calls this again.
    if (!IsSelected()) return;
    SetSelected(false);
    onFinished(std::string(text_));
}

float TextField::WidthOfFirst(std::size_t count) const {
    float width = 0;
    for (std::size_t index = 0; index < count; ++index) width += GlyphAdvance(style_.font, characters_[index]);
    return width * style_.size;
}

Rect TextField::Line() const { return LocalRect().Inset({style_.size * 0.8f, 0}); }

void TextField::DrawOver(Painter& painter) {
    const Rect line = Line();
    const float caret = WidthOfFirst(caret_);
    scroll_ = IsSelected() ? std::max(Clamp(scroll_, caret - line.Width(), caret), 0.0f) : 0;
    // Wider by a caret, so that it is not clipped at either end.
    painter.Clip(line.Grown(caretWidth));

    Vec2 pen{line.min.x - scroll_, -style_.size * 0.36f};
    for (const char32_t character : characters_) {
        // Letters out of view are skipped, but the pen must still pass them.
        if (pen.x > line.min.x - 2 * style_.size && pen.x < line.max.x)
            painter.Glyph(style_.font, character, pen, style_.size, style_.color);
        pen.x += GlyphAdvance(style_.font, character) * style_.size;
    }
    if (IsSelected() && std::fmod(Scene::Current().Time(), 1) < 0.6) {
        painter.FillRect(
            Rect::Around({line.min.x - scroll_ + caret, 0}, {caretWidth, style_.size * 1.2f}), style_.color);
    }
}

}  // namespace wm
