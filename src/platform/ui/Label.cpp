/*
 * Keeps the text as markup and shapes it into a TextBlock when a size, a character count or the
 * picture is needed. New text ends in Assign, which drops the block if the markup differs; Shaped
 * builds it again, and Block and MeasureContent fit it to the room at hand. A label given a phrase
 * keeps it, so that Retranslate can look it up again.
 */
#include "platform/ui/Label.h"

#include "platform/draw/Painter.h"
#include "platform/formats/Markup.h"
#include "platform/ui/TextBlock.h"

namespace wm {

Label::Label(const TextStyle& style) : style_(style) { color_ = style.color; }

// Defined here, where TextBlock is complete, because the unique_ptr needs that to delete it.
Label::~Label() = default;

void Label::SetText(std::string_view text) { SetMarkup(EscapeMarkup(text)); }

void Label::SetText(Phrase phrase) {
    SetMarkup(phrase.Markup());
    // Stored last, because SetMarkup clears the phrase.
    phrase_ = std::move(phrase);
}

void Label::SetMarkup(std::string markup) {
    phrase_.reset();
    ++revision_;
    revealed_ = -1;
    Assign(std::move(markup));
}

void Label::Assign(std::string markup) {
    if (markup == markup_) return;
    markup_ = std::move(markup);
    block_.reset();
    if (!GetPlacement().IsFixed(0) || !GetPlacement().IsFixed(1)) InvalidateLayout();
}

const std::string& Label::Markup() { return markup_; }

std::string Label::PlainText() { return StripMarkup(markup_); }

int Label::CharacterCount() { return Shaped().CharacterCount(); }

void Label::SetStyle(const TextStyle& style) {
    style_ = style;
    color_ = style.color;
    block_.reset();
    InvalidateLayout();
}

void Label::Retranslate(Node& root) {
    if (auto* label = dynamic_cast<Label*>(&root); label != nullptr && label->phrase_) {
        // Assign instead of SetMarkup keeps the phrase, the revision and a reveal in progress.
        label->Assign(label->phrase_->Markup());
    }
    for (int index = 0; index < root.ChildCount(); ++index) Retranslate(root.Child(index));
}

TextBlock& Label::Shaped() {
    if (!block_) block_ = std::make_unique<TextBlock>(markup_, style_);
    return *block_;
}

const TextBlock& Label::Block() {
    Shaped().Fit(LocalRect().Inset(GetPadding()).Size());
    return *block_;
}

Vec2 Label::MeasureContent(float width) {
    const Placement& placement = GetPlacement();
    // A fixed height includes the padding, so the text gets what is left of it; otherwise it may
    // grow as tall as it needs.
    Shaped().Fit({width, placement.IsFixed(1) ? placement.size.y - GetPadding().Total().y : Placement::unbounded});
    return block_->Size();
}

void Label::Draw(Painter& painter) {
    if (markup_.empty() || color_.a <= 0 || painter.IsOutOfSight(LocalRect().Grown(style_.size))) return;
    Block().Draw(painter, LocalRect().Inset(GetPadding()), color_, revealed_);
}

ViewOf<Label> Text(const Words& words, const TextStyle& style) {
    auto label = New<Label>(style);
    words.phrase ? label->SetText(*words.phrase) : label->SetText(words.plain);
    return label.Into(words.slot);
}

}  // namespace wm
