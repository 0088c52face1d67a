/*
 * Turns tagged text into letters once, then lays them out for a box as often as the box changes.
 * The letters keep their unscaled sizes and advances; lines are only index ranges into them, with
 * widths and letter sizes already scaled. Fitting must come before drawing, which reads the lines,
 * the scale and the total size that it leaves behind. Until then there are no lines and nothing is
 * painted.
 */
#include "platform/ui/TextBlock.h"

#include <algorithm>
#include <charconv>

#include "platform/Portable.h"
#include "platform/draw/Painter.h"
#include "platform/formats/Markup.h"
#include "platform/formats/Utf8.h"

namespace wm {
namespace {

// As shares of the text size. Capitals come to lie in the middle of their line.
constexpr float lineHeight = 1.22f;
// From the top of a line down to where its letters stand.
constexpr float baseline = 0.975f;
constexpr float leading = 0.24f;  ///< What a box may lack of the lines' height with no letter reaching out of it.

constexpr float extraWordSpace = 0.04f;  ///< The heavy weights set their words very close.

// Tolerance for rounding, so that a box of just the measured size still holds the text.
constexpr float slack = 0.05f;
constexpr float shrinkStep = 0.95f;
constexpr char32_t ellipsis = U'…';

/// The tags that are open at a point of the text.
struct Tags {
    // A count, so that nested bold tags end only with the outermost one.
    int bold = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;

    // Takes the tag without its angle brackets. Unknown tags change nothing, yet the caller still
    // drops them from the text.
    void Read(std::string_view tag, float baseSize) {
        if (tag == "b") ++bold;
        if (tag == "/b") bold = std::max(bold - 1, 0);
        if (tag == "/color" && !colors.empty()) colors.pop_back();
        if (tag == "/size" && !sizes.empty()) sizes.pop_back();
        const char* end = tag.data() + tag.size();
        if (tag.starts_with("color=#") && tag.size() >= 13) {
            // Two more hex digits may follow the six of the colour: 80 gives 128 / 255, about
            // half. Without them it stays opaque.
            int opacity = 255;
            FromChars(tag.data() + 13, end, opacity, 16);
            colors.push_back(
                FromHex(tag.substr(7, 6)).value_or(color::white).WithAlpha(static_cast<float>(opacity) / 255));
        }
        if (float size = 0; tag.starts_with("size=") && FromChars(tag.data() + 5, end, size).ec == std::errc()) {
            // A percentage refers to the style's size, not to the enclosing tag's: 50% of 32 is
            // 16, however deep it is nested.
            sizes.push_back(Clamp(tag.ends_with('%') ? baseSize * size / 100 : size, 1, 500));
        }
    }
};

}  // namespace

TextBlock::TextBlock(std::string_view markup, const TextStyle& style) : style_(style) {
    Tags tags;
    letters_.reserve(markup.size());
    // There is no step here because both paths move `next` on: a tag by its length, a character by
    // its decoding.
    for (std::size_t next = 0; next < markup.size();) {
        if (const std::size_t length = TagLength(markup.substr(next))) {
            tags.Read(markup.substr(next + 1, length - 2), style.size);
            next += length;
            continue;
        }
        char32_t character = DecodeUtf8(markup, next);
        // Replaced only after the search for tags, so this sign can never open one.
        if (character == escapedLessThan) character = '<';
        if (character < ' ' && character != '\n') character = ' ';
        const Font font = tags.bold > 0 && style.font <= Font::Bold ? Font::Black : style.font;
        const float size = tags.sizes.empty() ? style.size : tags.sizes.back();
        if (!letters_.empty() && letters_.back().font == font) {
            // Kerning belongs to the gap before the new letter, so it goes into the advance of the
            // previous one. Pairs in different fonts get none.
            letters_.back().advance += Kerning(font, letters_.back().character, character) * size;
        }
        const float advance = GlyphAdvance(font, character) + (character == ' ' ? extraWordSpace : 0);
        // A letter outside any colour tag stores no colour and takes the ink passed to `Draw`, so
        // the ink can change without reading the markup again.
        letters_.push_back({character, font, size, character == '\n' ? 0 : advance * size,
            tags.colors.empty() ? std::nullopt : std::optional(tags.colors.back())});
    }
}

void TextBlock::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && letters_[end - 1].character == ' ') --end;
    // An empty line has no letters to measure and takes the style's size, so that a blank line
    // keeps its height.
    Line line{begin, end, 0, begin == end ? style_.size * scale_ : 0};
    for (std::size_t index = begin; index < end; ++index) {
        line.width += letters_[index].advance * scale_;
        line.letterSize = std::max(line.letterSize, letters_[index].size * scale_);
    }
    lines_.push_back(line);
}

// Greedy: when a letter overflows, the line ends at the last break and scanning resumes there.
// With letters and spaces 10 wide and a width of 35, "ab cd" overflows at c (40), ends the first
// line after the space, and starts the second with c.
bool TextBlock::Wrap(float width) {
    lines_.clear();
    bool wordsAreWhole = true;
    std::size_t begin = 0, lastBreak = 0;
    float used = 0;
    for (std::size_t index = 0; index < letters_.size(); ++index) {
        const char32_t character = letters_[index].character;
        used += letters_[index].advance * scale_;
        if (character == '\n') {
            AddLine(begin, index);
            begin = index + 1, used = 0;
        } else if (used > width + slack && character != ' ' && index > begin) {
            isNatural_ = false;
            // A break at or before `begin` belongs to an earlier line, so the word itself must be
            // split. Since `index > begin`, each line keeps at least one letter and the loop moves
            // on.
            wordsAreWhole = wordsAreWhole && lastBreak > begin;
            const std::size_t end = lastBreak > begin ? lastBreak : index;
            AddLine(begin, end);
            // The loop's own increment brings `index` back to `end`.
            begin = end, index = end - 1, used = 0;
        } else if (character == ' ' ||
            (character == '-' && index > begin + 1 && letters_[index - 1].character != ' ')) {
            // A hyphen that starts a word is no place to break, which keeps "-5" in one piece.
            lastBreak = index + 1;
        }
    }
    // Added even for an empty text, so there is always a last line.
    AddLine(begin, letters_.size());
    return wordsAreWhole;
}

std::size_t TextBlock::LinesThatFit(float height) const {
    std::size_t count = 0;
    for (const Line& line : lines_) {
        height -= line.letterSize * lineHeight;
        // Only the last line may stick out. At size 100 a line takes 122, yet a box 100 high holds
        // it: the 22 missing are less than 24.
        if (height < -line.letterSize * leading - slack) break;
        ++count;
    }
    return style_.maxLines > 0 ? std::min(count, static_cast<std::size_t>(style_.maxLines)) : count;
}

void TextBlock::Fit(Vec2 box) {
    // A natural layout stays valid in any box with room for it, so only a smaller box costs a new
    // one.
    if (box == box_ || (isNatural_ && box.x + slack >= size_.x && box.y + slack >= size_.y)) return;
    box_ = box;
    isNatural_ = true;
    hasEllipsis_ = false;
    // Size 32 with a smallest of 30 gives 0.9375, so the scales tried are 1, 0.95 and 0.9375. A
    // smallest above the size means no shrinking.
    const float floor = std::min(style_.smallest / style_.size, 1.0f);
    for (scale_ = 1;; scale_ = std::max(scale_ * shrinkStep, floor)) {
        isCut_ = !Wrap(box.x) || LinesThatFit(box.y) < lines_.size();
        if (!isCut_ || scale_ <= floor) break;
    }
    isNatural_ = isNatural_ && scale_ == 1 && !isCut_;
    // One line stays even in a box too low for it, because `CutOff` needs a last line. A broken
    // word alone leaves all lines in place and adds no ellipsis.
    if (const std::size_t kept = std::max<std::size_t>(LinesThatFit(box.y), 1); kept < lines_.size())
        CutOff(kept, box.x);

    size_ = {};
    for (const Line& line : lines_) size_ = {std::max(size_.x, line.width), size_.y + line.letterSize * lineHeight};
}

void TextBlock::CutOff(std::size_t lines, float width) {
    lines_.resize(lines);
    Line& last = lines_.back();
    // `letterSize` already includes the scale, unlike the advances taken off below. In a very
    // narrow box only the ellipsis remains.
    last.width += GlyphAdvance(style_.font, ellipsis) * last.letterSize;
    while (last.width > width && last.end > last.begin) last.width -= letters_[--last.end].advance * scale_;
    hasEllipsis_ = true;
}

Rect TextBlock::Ink(const Rect& area) const {
    const Vec2 corner = area.At(style_.align) - size_ * style_.align;
    return Rect{corner, corner + size_}.Inset({0, style_.size * scale_ * leading});
}

float TextBlock::SmallestLetter() const {
    return scale_ * (letters_.empty() ? style_.size : ranges::min(letters_, {}, &Letter::size).size);
}

std::optional<char32_t> TextBlock::FirstMissingGlyph() const {
    for (const Letter& letter : letters_) {
        if (letter.character > ' ' && !HasGlyph(letter.font, letter.character)) return letter.character;
    }
    return std::nullopt;
}

void TextBlock::Draw(Painter& painter, const Rect& area, Color ink, int revealed) const {
    const std::size_t shown = revealed < 0 ? letters_.size() : static_cast<std::size_t>(revealed);
    const float depth = std::max(style_.size * scale_ / 13, 2.0f);
    // Shadow and outline keep their own colour but fade with the ink.
    auto faded = [ink](Color color) { return color.WithAlpha(color.a * ink.a); };
    if (style_.shadow.a > 0) DrawPass(painter, area.Moved({0, -depth}), faded(style_.shadow), false, shown);
    // Eight copies, 45 degrees apart, lie under the face, which is painted last.
    for (float angle = 0; style_.outline.a > 0 && angle < 360; angle += 45) {
        DrawPass(painter, area.Moved(Direction(angle) * depth), faded(style_.outline), false, shown);
    }
    DrawPass(painter, area, ink, true, shown);
}

void TextBlock::DrawPass(Painter& painter, const Rect& area, Color ink, bool ownColors, std::size_t shown) const {
    float top = area.At(style_.align).y + size_.y * (1 - style_.align.y);
    // Outlives the loop, because the ellipsis goes where the last line stopped.
    Vec2 pen;
    for (const Line& line : lines_) {
        pen = {area.At(style_.align).x - line.width * style_.align.x, top - line.letterSize * baseline};
        for (std::size_t index = line.begin; index < std::min(line.end, shown); ++index) {
            const Letter& letter = letters_[index];
            const Color color =
                letter.color ? (ownColors ? *letter.color : ink).WithAlpha(letter.color->a * ink.a) : ink;
            painter.Glyph(letter.font, letter.character, pen, letter.size * scale_, color);
            pen.x += letter.advance * scale_;
        }
        top -= line.letterSize * lineHeight;
    }
    // While the text is being revealed, the ellipsis waits until every letter before it is out.
    if (hasEllipsis_ && shown > lines_.back().end)
        painter.Glyph(style_.font, ellipsis, pen, lines_.back().letterSize, ink);
}

}  // namespace wm
