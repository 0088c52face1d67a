#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/TextStyle.h"

namespace wm {

class Painter;

/// A text with its tags read, broken into lines that fit a box.
class TextBlock {
public:
    TextBlock(std::string_view markup, const TextStyle& style);

    /// Wraps; shrinks if that is not enough; at the floor, cuts the text off with an ellipsis.
    void Fit(Vec2 box);
    void Draw(Painter& painter, const Rect& area, Color ink, int revealed) const;

    Vec2 Size() const { return size_; }
    /// Around the letters themselves, when the block is aligned in `area`.
    Rect Ink(const Rect& area) const;
    int CharacterCount() const { return static_cast<int>(letters_.size()); }
    float SmallestLetter() const;
    /// Text was left out, or a word was broken.
    bool IsCut() const { return isCut_; }
    std::optional<char32_t> FirstMissingGlyph() const;

private:
    struct Letter {
        char32_t character;
        Font font;
        float size;
        float advance;  ///< To the next letter, at its own size.
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin, end;
        float width, letterSize;
    };

    /// False when a word had to be broken.
    bool Wrap(float width);
    void AddLine(std::size_t begin, std::size_t end);
    void CutOff(std::size_t lines, float width);
    std::size_t LinesThatFit(float height) const;
    void DrawPass(Painter& painter, const Rect& area, Color ink, bool ownColors, std::size_t shown) const;

    TextStyle style_;
    std::vector<Letter> letters_;
    std::vector<Line> lines_;
    Vec2 box_{-1, -1};
    Vec2 size_;
    float scale_ = 1;
    bool isNatural_ = false;  ///< Neither wrapped nor shrunk, so that any larger box gives the same.
    bool isCut_ = false;
    bool hasEllipsis_ = false;
};

}  // namespace wm
