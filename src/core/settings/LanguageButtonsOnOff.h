#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// Joins the drop-down list of languages to the phrase book.
class LanguageButtonsOnOff : public Component {
public:
    static inline Ref<LanguageButtonsOnOff> Instance;

    Field<DropDown> dropdown{"dropdown"};

    /// Puts the list on the current language.
    void DropdownItemSelected();
    /// A value that names no language is ignored.
    void InputDropDownMenu(int value);

private:
    void OnShown() override { DropdownItemSelected(); }
};

}  // namespace wm
