#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Control.h"
#include "platform/ui/TextStyle.h"

namespace wm {

enum class Key { Backspace, Delete, Left, Right, Down, Home, End, Enter, Escape };

/// One line of UTF-8 that the player types. It takes the keyboard when tapped.
class TextField : public Control {
public:
    /// `limit` counts characters; 0 for none.
    explicit TextField(const TextStyle& style = {}, int limit = 0);

    Event<const std::string&> onEdited;    ///< Every change, by typing or by `SetText`.
    Event<const std::string&> onFinished;  ///< Enter, or a touch elsewhere.

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// Shown while the field is empty.
    void SetPlaceholder(Ref<Node> placeholder);

    const char* Kind() const override { return "field"; }
    void OnPress(Vec2 at) override;
    void Type(std::string_view text);
    void Press(Key key);
    void LoseFocus();

private:
    void DrawOver(Painter& painter) override;
    void Store(std::u32string characters);
    void Edit(std::u32string characters, std::size_t caret);
    float WidthOfFirst(std::size_t count) const;
    Rect Line() const;

    TextStyle style_;
    int limit_;
    std::u32string characters_;
    std::string text_;
    std::size_t caret_ = 0;
    float scroll_ = 0;
    Ref<Node> placeholder_;
};

}  // namespace wm
