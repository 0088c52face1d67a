/*
 * Builds the bar along the top of the game with the company, the counters and the settings button,
 * as well as the banner for bankruptcy and the notice for a lost connection. The views do not
 * fetch their figures. Their labels are handed to the components that write them, and taps go to
 * the managers, which are mostly looked up at the moment of the tap.
 */
#include "core/money/Game.h"
#include "core/money/TopBar.h"
#include "core/screens/CoreViews.h"
#include "core/settings/ChangeNamePanelOnOff.h"
#include "core/settings/CheckInternet.h"
#include "core/settings/LevelMenuManager.h"
#include "core/text/NameLabels.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/services/Configuration.h"
#include "sales/run/MarketingManager.h"

namespace wm {
namespace {

/// A dark pill with its icon riding on the left end.
View Counter(std::string_view icon, float width, View figure) {
    // The pill starts 30 in from the left, beneath the icon. Its padding of 88 - 18 = 70 puts the
    // figure at 100, which is 12 clear of the icon's right edge. The padding follows the icon's
    // size, but the margin does not.
    constexpr float iconSide = 88;
    return Stack(
        Panel({.color = theme::night, .radius = theme::pill, .border = 3, .borderColor = theme::navy}, figure.Fill())
            .FillWidth()
            .Height(74)
            .Margin({30, 0, 0, 0})
            .Padding({iconSide - 18, 0, 24, 0}),
        Picture(icon).Size(iconSide).Anchor(anchor::left))
        .Size(width, iconSide);
}

ViewOf<Label> Figure(std::string name) { return Text("0", text::valueOnDark.Sized(42).Left()).Named(std::move(name)); }

/// The company's badge, name and date; a tap on them opens the rename panel.
View CompanyPlate(TopBar& bar) {
    // The panel's instance is read on the tap, so it need not exist yet when the bar is built.
    return Tappable(
        "rename", [] { ChangeNamePanelOnOff::Instance->NamePanelOn(); },
        Row({.gap = 21},
            Stack(kit::ButtonFace(theme::teal, Picture("icons/bolt").Size(70)),
                Picture("icons/pencil").Size(40).Floating().Anchor(anchor::bottomRight, {12, -2}))
                .Size(96),
            Column({.justify = Align::Centre},
                Text({}, text::valueOnDark.Sized(39).Left())
                    .Named("company")
                    .Into(bar.company_txt)
                    .Carry(Make<CompanyName1>()),
                Text({}, text::captionOnDark.Left().Lines(1)).Named("date").Into(bar.date_txt))
                .Grow())
            .Fill())
        .Size(640, 108)
        .Do([](Button& plate) { plate.SetSpringy(false); });
}

}  // namespace

// Each counter is a single label shared by the bar, the game and the marketing manager. A text set
// by one of them replaces what another wrote, so they have to agree on the format.
View TopBarView() {
    auto& bar = The<TopBar>();
    auto& game = The<Game>();
    auto& sale = The<MarketingManager>();
    const auto openSettings = [] { LevelMenuManager::Instance->MouseClick("Setting"); };

    // The row's bottom padding of 3 leaves room for the line of the same height along the lower
    // edge. BlockTaps keeps a tap between the buttons from reaching what lies beneath the bar.
    return Panel({.color = Rgb(0x1E2859), .bottom = Rgb(0x111838), .shadow = true},
        Panel({.color = theme::slate}).FillWidth().Height(3).Anchor(anchor::bottom),
        Row({.gap = theme::gap, .padding = {21, 0, 21, 3}}, CompanyPlate(bar), Spacer(),
            Counter("icons/coin", 440,
                Figure("coins").Into(
                    bar.coins_txt, game.allCostCoinsUIText[Game::topBarCoinLabel], sale.mainCoinsText)),
            Counter("icons/heart", 270, Figure("hearts").Into(bar.hearts_txt, sale.heartText).Into(game.heartsUIText)),
            Counter("icons/fan", 300, Figure("fans").Into(bar.fans_txt, sale.fansText).Into(game.fansUIText)),
            kit::IconButton("settings", "icons/gear", theme::steel, openSettings, theme::smallControl)
                .Into(bar.setting_Btn, The<UIManager>().setting_Btn, The<Dialogues>().settingButton))
            .Fill())
        .Named("topbar")
        .FillWidth()
        .Height(theme::topBarHeight)
        .Anchor(anchor::top)
        .BlockTaps()
        .Into(bar.bar);
}

// Hangs below both the bar and the ticker, as the offset adds up their heights and a gap. It stays
// hidden until shown through the game's bankruptImg.
View BankruptBanner() {
    return Panel(
        {.color = theme::coral.base, .bottom = theme::loss, .radius = theme::pill, .border = 5, .shadow = true},
        Row({.gap = 18, .padding = {36, 12, 48, 12}}, Picture("core/warning").Size(72).Animated(kit::Pulse{0.1f, 0.9f}),
            Text(Phrase("TopBar_Bankrupt"), text::valueOnDark.Shadowed(theme::coral.lip))))
        .Named("bankrupt")
        .Anchor(anchor::top, {0, -(theme::topBarHeight + theme::tickerHeight + theme::gap)})
        .Hidden()
        .Into(The<Game>().bankruptImg);
}

View OfflineNotice() {
    auto& probe = The<CheckInternet>();
    // The address to probe comes from the configuration and is set while the notice is being
    // built.
    probe.url = Config().Text("probe.url");
    // The notice is both hidden and scaled to 0, so whoever brings it up must undo both.
    return Notice("offline", Phrase("Offline_Title"), theme::blue, "core/offline", Phrase("Offline_Text"),
        [&] { probe.CloseErrorMessage(); })
        .Scaled(0)
        .Hidden()
        .Into(probe.internetErrorText);
}

}  // namespace wm
