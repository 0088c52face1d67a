/*
 * Builds the menu scene, and the smaller scene shown when the data folder is already in use. Each
 * builder returns a view and, on the way, binds its nodes into fields of the menu, save and
 * loading managers, which later show, hide or move them; taps travel back as calls on the same
 * managers. The managers must therefore exist before the views and outlive them, since the actions
 * hold them by reference. Dialogs, notes and the loading screen are built once, out of sight, and
 * wait there until needed.
 */
#include "core/menu/Founding.h"
#include "core/menu/MenuManager.h"
#include "core/menu/SaveLoadManager.h"
#include "core/menu/SceneLoaders.h"
#include "core/record/SaveDataLimits.h"
#include "core/screens/CoreScreens.h"
#include "core/screens/CoreViews.h"
#include "core/sound/GameSoundsData.h"
#include "design/bike/BikeView.h"
#include "expansion/spaceport/MainMenuRocketAnimation.h"
#include "kit/Kit.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Director.h"
#include "platform/services/Page.h"

namespace wm {
namespace {

// Takes no manager, because the folder-in-use scene shows it too, where none is made.
View Title() {
    const TextStyle tagline = text::headingOnDark.Sized(40).Lines(1).Outlined(theme::navy);
    return Column({.align = Align::Centre}, Picture("core/logo").Width(1040).Animated(kit::Bob{6, 4}),
        Text(Phrase("Menu_Tagline"), tagline))
        .Anchor(anchor::top, {-150, -36});
}

View MainPage(MenuManager& menu, SaveLoadManager& saves) {
    // Each button made by the helper below joins this list, so a new menu button must go through
    // it to be locked during the opening as well.
    auto& lockedByIntro = The<MainMenuRocketAnimation>().allMainMenu_btns;
    const auto button = [&](std::string name, const char* key, Action onTap, kit::ButtonStyle style) {
        style.waits = true;  // only while the rocket of the opening flies
        return kit::TextButton(std::move(name), Phrase(key), std::move(onTap), style).Into(lockedByIntro);
    };
    // The key is captured by value, as the parameter is gone by the time of the tap. Continue does
    // not pass through here: it calls the save manager directly.
    const auto hub = [&menu](const char* key) { return [&menu, key] { menu.MouseClick(key); }; };
    // Continue and New Game are bound twice, into the locked list and into a field of the save
    // manager. In a browser the exit button is still built and bound, only hidden.
    return Screen("menu", Title(),
        Column({.gap = theme::gap},
            button("continue", "Common_Continue", [&] { saves.ShowLoadScreen(); },
                {.icon = "icons/play", .textSize = 50, .height = 138})
                .Into(saves.loadButton),
            button("new-game", "Menu_NewGame", hub("NewGame"),
                {.ramp = theme::teal, .icon = "icons/bolt", .textSize = 50, .height = 138})
                .Into(saves.newGameButton),
            button("options", "Menu_Options", hub("Options"), {.ramp = theme::blue, .icon = "icons/gear"}),
            // A page cannot close its tab.
            button("exit", "Menu_Exit", hub("Exit"), {.ramp = theme::coral, .icon = "icons/exit"})
                .Hidden(page::isBrowser))
            .Width(500)
            .Anchor(anchor::bottomLeft, {72, 90}))
        .Into(menu.menuDefaultCanvas);
}

View NewGameDialog(MenuManager& menu, SaveLoadManager& saves) {
    // The game starts only if the save manager accepts the new company; otherwise this action does
    // nothing more.
    const auto found = [&] {
        if (saves.OnSave()) menu.PlayGame();
    };
    // The limit keeps a typed name to 40 characters. The field's placeholder is bound to the menu
    // and the field itself to the save manager, which has to read the name from it.
    auto nameField =
        kit::TextInput("name", {Phrase("Menu_CompanyName"), Into(menu.placeHolderInputField)}, longestCompanyName);
    const TextStyle funds = text::value.Sized(44);
    return kit::Modal("founding", Phrase("Menu_FoundTitle"),
        {.icon = "icons/contract", .size = {1500, 720}, .onClose = [&] { menu.ExitToMainMenu(); }},
        Row({.gap = theme::largeGap, .align = Align::Stretch},
            kit::Showcase(theme::teal, Picture("core/workshop-front").Fill()).Width(540),
            Column({.gap = 18, .justify = Align::Stretch}, Text(Phrase("Menu_FoundPrompt"), text::heading.Left()),
                nameField.Into(saves.companyName),
                kit::Card(Column({.gap = 6}, Text(Phrase("Menu_StartingFunds"), text::caption.Left()),
                    Row({.gap = 2 * theme::largeGap}, kit::Amount(kit::Currency::Coins, Grouped(startingCoins), funds),
                        kit::Amount(kit::Currency::Hearts, Grouped(startingHearts), funds)))),
                kit::PrimaryButton("found", Phrase("Menu_Found"), found))
                .Grow()))
        .Hidden()
        .Into(menu.newGameDialog);
}

View AttentionNotice(MenuManager& menu) {
    // Starts at scale 0 instead of hidden, unlike the dialog it accompanies: whatever opens it has
    // to raise the scale, as showing it alone would leave nothing to see.
    return Notice("attention", Phrase("Menu_AttentionTitle"), theme::coral, "core/warning", Phrase("Menu_Attention"),
        [&] { menu.AttensionMessageOff(); })
        .Scaled(0)
        .Into(menu.newGameAfterOldDialog);
}

View PrivacyNote(MenuManager& menu) {
    // Looks the note up at the tap, not now: the field is filled only by the binding at the end of
    // this function.
    const auto close = [&] {
        menu.ButtonClick();
        menu.privacyNote->Hide();
    };
    return Notice(
        "privacy-note", Phrase("Settings_Privacy"), theme::teal, "core/workshop-front", Phrase("Menu_Privacy"), close)
        .Hidden()
        .Into(menu.privacyNote);
}

View LoadingScreen(ProgressSceneLoader& loader) {
    constexpr float barWidth = 1100;
    // The bike follows the bar's fill on each frame. Positions count from the bar's centre, so a
    // fill of 0 puts it at -550, 0.5 at 0 and 1 at 550. It reads the slider that the bar below
    // binds, so the two belong in the same view.
    auto rider =
        Bike(ShowroomLook(0))
            .Size(260, 161)
            .Do([](BikeView& bike) { bike.SetWheelSpeed(540); })
            .Animated([&loader](Node& bike, float) { bike.SetX((loader.slider->GetFill() - 0.5f) * barWidth); });
    // Covers the whole screen and blocks taps, so that no menu button can be pressed while the
    // loading runs. The bar starts with no width and needs its horizontal scale raised to be seen.
    return Panel({.color = theme::blue.lip, .bottom = theme::ink}, kit::Glow(theme::blue.base, {1800, 900}),
        Column({.align = Align::Centre}, Picture("core/logo").Width(900).Margin({0, 0, 0, 90}), std::move(rider),
            kit::Bar(theme::volt, theme::night, 36).Width(barWidth).Scaled(0, 1).Into(loader.slider),
            Text(Phrase("Menu_Loading"), text::headingOnDark).Margin(theme::largeGap)))
        .Named("loading")
        .Fill()
        .BlockTaps()
        .Hidden()
        .Into(loader.canvas);
}

}  // namespace

// Makes neither the menu nor the save manager, so nothing here can open or write a company while
// the other copy runs.
void BuildFolderInUse() {
    Mount(Layer::Background, MenuScenery());
    Mount(Layer::Screen, Screen("menu", Title()));
    // Its one button quits: this copy of the game has nothing it could do.
    Mount(Layer::Panel,
        Notice("in-use", Phrase("Menu_InUseTitle"), theme::coral, "core/warning", Phrase("Menu_InUse"),
            [] { Director::Current().RequestQuit(); }));
}

void BuildMainMenu() {
    The<GameSoundsData>();
    auto& menu = The<MenuManager>();
    auto& saves = The<SaveLoadManager>();
    // Has to be set before the loading screen is built, which dereferences this pointer below.
    menu.progressSceneLoader = &The<ProgressSceneLoader>();

    Mount(Layer::Background, MenuScenery());
    Mount(Layer::Screen, MainPage(menu, saves));
    // A modal leaves room for the top bar, which the menu does not have.
    constexpr float lift = theme::topBarHeight / 2;
    // The lift applies to the dialog and its notice together, so both stay centred alike.
    Mount(Layer::Panel, NewGameDialog(menu, saves).With(AttentionNotice(menu)).At(0, lift));
    Mount(Layer::Settings, MenuSettingsPage(menu).With(PrivacyNote(menu)).At(0, lift));
    Mount(Layer::Overlay, LoadingScreen(*menu.progressSceneLoader));
    MountSaveNotices();
}

}  // namespace wm
