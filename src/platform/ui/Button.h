#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/View.h"

namespace wm {

class Button : public Control {
public:
    /// The screen `Bind`s its operation; components `Add` and `Clear` their own listeners.
    Event<> onTap;

    /// Whether it gives a little under the finger. A catcher that covers the screen should not.
    void SetSpringy(bool springy) { springy_ = springy; }
    virtual bool HasAction() const { return !onTap.IsEmpty(); }

    const char* Kind() const override { return "button"; }
    void OnPress(Vec2 at) override;
    void OnRelease(bool tapped) override;

protected:
    virtual void Tapped() { onTap(); }

private:
    bool springy_ = true;
};

/// Toggles of which at most one is on. Code may switch that one off; a tap does so only with `allowNone`.
struct ToggleGroup {
    bool allowNone = false;
    std::vector<Ref<Toggle>> members;
};

/// A button that stays on or off; on is its selected look.
class Toggle : public Button {
public:
    /// Only real changes, by touch or by code.
    Event<bool> onChanged;

    bool IsOn() const { return IsSelected(); }
    void SetOn(bool on) { Change(on, true); }
    void SetOnSilently(bool on) { Change(on, false); }
    void Join(const std::shared_ptr<ToggleGroup>& group);

    const char* Kind() const override { return "toggle"; }
    bool HasAction() const override { return !onChanged.IsEmpty() || Button::HasAction(); }

private:
    void Tapped() override;
    void Change(bool on, bool report);

    std::shared_ptr<ToggleGroup> group_;
};

/// A button with no look but that of its children.
template <class... Children>
ViewOf<Button> Tappable(std::string name, Action onTap, Children&&... children) {
    auto button = New<Button>().Named(std::move(name));
    button->onTap.Bind(std::move(onTap));
    return button.With(std::move(children)...);
}

/// A toggle with no look but that of its children. `group` may be null.
template <class... Children>
ViewOf<Toggle> Switchable(std::string name, const std::shared_ptr<ToggleGroup>& group,
    std::function<void(bool)> onChanged, Children&&... children) {
    auto toggle = New<Toggle>().Named(std::move(name));
    toggle->onChanged.Bind(std::move(onChanged));
    toggle->Join(group);
    return toggle.With(std::move(children)...);
}

/// An unseen button as large as its parent: tap anywhere.
inline ViewOf<Button> Catcher(std::string name, Action onTap) {
    return Tappable(std::move(name), std::move(onTap)).Fill().Do([](Button& button) { button.SetSpringy(false); });
}

}  // namespace wm
