/*
 * Carries the chosen language both ways between the drop-down list and the phrase book.
 */
#include "core/settings/LanguageButtonsOnOff.h"

#include "kit/DropDown.h"
#include "platform/services/Phrases.h"

namespace wm {

void LanguageButtonsOnOff::DropdownItemSelected() { dropdown->SetValueSilently(Phrases().LanguageIndex()); }

void LanguageButtonsOnOff::InputDropDownMenu(int value) {
    // A negative value becomes a huge index, so the single comparison below rejects it too.
    const auto index = static_cast<std::size_t>(value);
    if (index < PhraseBook::languages.size()) Phrases().SetLanguage(PhraseBook::languages[index]);
}

}  // namespace wm
