#pragma once

#include <string>

#include "kit/Panels.h"

// What the panels behind the finance buttons have in common.
namespace wm {

struct SubPanelStyle {
    const char* icon;
    Ramp ramp;
    Action onClose;
};

/// A large window of pages between arrows. It starts hidden and shrunk, for `InfoButtonsManager` to open.
View PagedPanel(
    std::string name, const Words& title, const SubPanelStyle& style, Views pages, Ref<PagedScrollList>& list);
/// A page that shows something off on the left and tells of it on the right, over its terms.
View ProductPage(std::string name, View picture, const Words& title, const Words& about, View terms);
/// Takes the place of a buy button once the thing is the company's.
View OwnedMark();
/// A picture on a glowing ground, drifting gently.
ViewOf<Box> Exhibit(std::string_view picture, const Ramp& ramp);

}  // namespace wm
