#pragma once

#include <string>
#include <vector>

#include "kit/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

/// Icons are picture names, such as "icons/bank". Every button turns grey while it is locked, unless it `waits`.
namespace wm::kit {

struct ButtonStyle {
    Ramp ramp = theme::volt;
    std::string icon;  ///< Before the caption.
    float textSize = 39;
    float height = theme::buttonHeight;
    bool waits = false;  ///< While locked it keeps its colours, a little faded, as a button that is ready soon.
};

/// As wide as its caption, unless it is given a width or grows.
ViewOf<Button> TextButton(std::string name, const Words& caption, Action onTap, const ButtonStyle& style = {});
ViewOf<Button> PrimaryButton(std::string name, const Words& caption, Action onTap);
ViewOf<Button> SecondaryButton(std::string name, const Words& caption, Action onTap);
ViewOf<Button> DangerButton(std::string name, const Words& caption, Action onTap);

/// The raised face of a button around any content, for use inside `Tappable` and `Switchable`.
View ButtonFace(const Ramp& ramp, View content, float radius = theme::radius);
/// A label in the colours that suit that face.
ViewOf<Label> ButtonText(const Words& caption, const Ramp& ramp, float size = 39);

/// A rounded square.
ViewOf<Button> IconButton(std::string name, std::string_view icon, const Ramp& ramp, Action onTap, float side = 102);
/// A disc with a white rim.
ViewOf<Button> RoundButton(std::string name, std::string_view icon, const Ramp& ramp, Action onTap, float side = 126);
/// A disc with its caption on a dark pill, 190 by 168, as around the office.
ViewOf<Button> HubButton(std::string name, std::string_view icon, const Ramp& ramp, const Words& caption, Action onTap);
/// Named "close".
ViewOf<Button> CloseButton(Action onTap);
/// Named "back".
ViewOf<Button> BackButton(Action onTap);

/// A white card to pick: a gold ring and a tick while selected, a padlock while locked.
ViewOf<Button> ChoiceCard(std::string name, Action onTap, View content);
/// A picture over a caption on a pale face that turns gold while on, as in the workshop.
ViewOf<Toggle> Tile(std::string name, const std::shared_ptr<ToggleGroup>& group, View picture, const Words& caption,
    std::function<void(bool)> onChanged);

struct Tab {
    std::string name;
    Words caption;
    Action onSelected;
    std::string icon;
    Slot<Toggle> toggle;
};

struct TabsStyle {
    Ramp ramp = theme::blue;
    bool onDark = false;
    int selected = 0;  ///< -1 for none.
};

/// A strip of equal tabs of which one is on.
View Tabs(std::string name, const std::vector<Tab>& tabs, const TabsStyle& style = {});

}  // namespace wm::kit
