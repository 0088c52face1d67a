#pragma once

#include "platform/scene/Component.h"

namespace wm {

/// The bar above every screen of the game scene. It is built first, so other screens may take its widgets:
/// `calendar.fansText = The<TopBar>().fans_txt`.
class TopBar : public Component {
public:
    static inline Ref<TopBar> Instance;

    Field<Node> bar{"bar"};
    Field<Label> company_txt{"company_txt"};
    /// Under the company's name; the calendar writes it.
    Field<Label> date_txt{"date_txt"};
    Field<Label> coins_txt{"coins_txt"};
    Field<Label> hearts_txt{"hearts_txt"};
    Field<Label> fans_txt{"fans_txt"};
    Field<Button> setting_Btn{"setting_Btn"};
};

}  // namespace wm
