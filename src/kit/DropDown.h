#pragma once

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace wm {

/// A button that shows one of several options and opens the list of them, whose rows are "options/0" and so on.
class DropDown : public Button {
public:
    explicit DropDown(std::vector<Words> options);

    /// Only real changes, by touch or by code.
    Event<int> onChanged;

    int Value() const { return value_; }
    void SetValue(int value);
    void SetValueSilently(int value);

    const char* Kind() const override { return "dropdown"; }
    bool HasAction() const override { return !onChanged.IsEmpty(); }

private:
    void Tapped() override;
    View OptionRow(int index);

    std::vector<Words> options_;
    Ref<Node> caption_;
    Ref<Node> list_;
    int value_ = 0;
};

namespace kit {
ViewOf<wm::DropDown> DropDown(std::string name, std::vector<Words> options, std::function<void(int)> onChanged);
}

}  // namespace wm
