#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/Theme.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"

namespace wm::kit {

// Figures.
/// An icon on a small coloured square.
View IconTile(std::string_view icon, const Ramp& ramp, float side = 63);

struct StatStyle {
    std::string icon;
    Ramp ramp = theme::blue;
    bool onDark = false;
};
/// A caption on the left and a value on the right, whose label is named `name`.
View StatRow(std::string name, const Words& caption, const Words& value, const StatStyle& style = {});
/// The same on a dark band, for the sum under a list.
View TotalRow(std::string name, const Words& caption, const Words& value);
View Divider(Color color = theme::sand);

enum class Currency { Coins, Hearts, Fans };
/// The currency's icon and an amount.
View Amount(Currency currency, const Words& amount, const TextStyle& style = text::value);
/// An amount on a pill.
View PriceTag(Currency currency, const Words& amount, bool onDark = false);
/// A few words on a coloured pill.
ViewOf<Box> Pill(const Words& words, const Ramp& ramp = theme::violet, float textSize = 30);

// Marks. Badge, dot and tick float on the top right corner of whatever they are put in.
View Badge(const Words& count);
View AlertDot();
View TickMark();
View LockMark(float side = 72);

// Gauges: `SetFill` moves them, and `SetColor` gives them another colour.
ViewOf<Graphic> Bar(const Ramp& ramp = theme::teal, Color track = theme::night, float height = 24);
/// Fills clockwise from the top. Children sit in its middle.
ViewOf<Graphic> Ring(const Ramp& ramp, float side, float thickness, Color track = theme::night);

// Inputs.
ViewOf<wm::Slider> Slider(std::string name, const SliderRange& range, std::function<void(float)> onChanged,
    const Ramp& ramp = theme::teal, Color track = theme::sand);
ViewOf<TextField> TextInput(
    std::string name, const Words& placeholder, int limit = 0, std::function<void(const std::string&)> onEdited = {});

/// One dot for each page of the list, which must have its pages already.
View PageDots(PagedScrollList& list, Color color = theme::tan);
/// The list between buttons named "previous" and "next", over its dots.
View WithPageButtons(ViewOf<PagedScrollList> list, bool dots = true);

}  // namespace wm::kit
