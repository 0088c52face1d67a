/*
 * Builds the settings page of the main menu, the settings panel of the running game and the panel
 * for renaming the companies. Both settings views share the cards for sliders and language, while
 * the switches appear in the game alone. Each control is stored in a field of the component that
 * acts on it, and its callbacks call back into that component, which must therefore outlive the
 * view.
 */
#include "core/menu/MenuManager.h"
#include "core/record/SaveDataLimits.h"
#include "core/screens/CoreViews.h"
#include "core/settings/Brightness.h"
#include "core/settings/ChangeNamePanelOnOff.h"
#include "core/settings/LanguageButtonsOnOff.h"
#include "core/settings/LevelMenuManager.h"
#include "core/settings/SwichToggle.h"
#include "core/sound/SoundManager.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "rewards/screens/RewardsScreens.h"

namespace wm {
namespace {

/// A volume of 0 has no value in decibels.
constexpr SliderRange volumeRange{.min = 0.0001f, .max = 1, .value = 1};
// The floor of 0.4 keeps the picture visible at the lowest setting, so the slider can still be
// found and pulled up again.
constexpr SliderRange brightnessRange{.min = 0.4f, .max = 1, .value = 1};
constexpr float rowHeight = 112;
constexpr float captionWidth = 250;

// The control decides how the row is split. One that grows, such as a slider, gets the space
// beside a caption of fixed width; one of fixed size, such as a switch, is pushed to the right end
// by a growing caption. So call Grow on the control before passing it in.
View SettingRow(std::string_view icon, const Ramp& ramp, const char* captionKey, View control) {
    auto caption = Text(Phrase(captionKey), text::heading.Sized(34).Left());
    // Read before the control is moved into the row, since nothing may be asked of it afterwards.
    const bool controlGrows = control->GetPlacement().grow > 0;
    return Row({.gap = theme::gap}, kit::IconTile(icon, ramp, 84),
        controlGrows ? caption.Width(captionWidth) : caption.Grow(), std::move(control))
        .Height(rowHeight);
}

// Works for the menu and for the game alike, as both managers pass as PlayerSettings. The
// brightness component is linked first, so that it is in place before the slider can report a
// level.
View SlidersCard(PlayerSettings& settings) {
    settings.brightnessEffect = &The<Brightness>();
    return kit::Card(Column({.gap = theme::smallGap, .justify = Align::Stretch},
        SettingRow("icons/sound", theme::teal, "Settings_Sound",
            kit::Slider("sound", volumeRange, [&](float volume) { settings.SoundVolumeSlider(volume); })
                .Into(settings.soundSlider)
                .Grow()),
        kit::Divider(),
        SettingRow("icons/music", theme::violet, "Settings_Music",
            kit::Slider(
                "music", volumeRange, [&](float volume) { settings.MusicVolumeSlider(volume); }, theme::violet)
                .Into(settings.musicSlider)
                .Grow()),
        kit::Divider(),
        SettingRow("icons/sun", theme::blue, "Settings_Brightness",
            kit::Slider(
                "brightness", brightnessRange, [&](float level) { settings.BrightnessSlider(level); }, theme::blue)
                .Into(settings.brightnessSlider)
                .Grow())));
}

View LanguageCard() {
    auto& languages = The<LanguageButtonsOnOff>();
    // Each in its own tongue, so that a player lost in a foreign one finds the way back.
    const std::vector<Words> names = {
        "English", "Українська", "Русский", "Español", "Français", "Italiano", "Português", "Deutsch"};
    // The handler receives only the position in the list above, so the order of the names is part
    // of the contract with InputDropDownMenu. Reordering them or inserting one in the middle would
    // make a tap choose another language.
    const auto choose = [&](int index) {
        SoundManager::PlaySound(Sound::LenguageBtn);
        languages.InputDropDownMenu(index);
    };
    return kit::Card(SettingRow("icons/language", theme::coral, "Settings_Language",
        kit::DropDown("language", names, choose).Into(languages.dropdown).Carry(languages).Grow()));
}

// The switch's own callback only plays the click and ignores the new state. The setting gets the
// toggle, the handle and both boxes through its fields, and is carried by the switch itself.
View RecordSwitch(std::string name, SwichToggle& setting) {
    // Only the colours for the active state are handed over here; the resting ones are painted
    // straight onto the boxes by the Do calls below.
    setting.backgroundActiveColor = theme::teal.base;
    setting.handleActiveColor = color::white;
    const auto tinted = [](Color tint) { return [tint](Box& box) { box.SetColor(tint); }; };
    const Color shade = Rgb(0xD0D0D0);
    return Switchable(
        std::move(name), nullptr, [](bool) { SoundManager::PlaySound(Sound::ButtonClick2); },
        Panel({.color = shade, .bottom = color::white, .radius = theme::pill},
            Picture("icons/tick").Size(40).At(-34, 0).WhenSelected(),
            Panel({.radius = theme::pill, .lip = 6, .lipColor = shade, .shadow = true})
                .Size(64)
                .At(-37, 0)
                .Do(tinted(theme::cream))
                .Into(setting.uiHandleRectTransform, setting.handleImage))
            .Size(152, 78)
            .Do(tinted(theme::grey.base))
            .Into(setting.backgroundImage))
        .Size(152, theme::smallControl)
        .Into(setting.toggle)
        .Carry(setting);
}

View SwitchesCard() {
    return kit::Card(Column({.gap = theme::smallGap, .justify = Align::Stretch},
        SettingRow("core/bulb", theme::violet, "Settings_Hints", RecordSwitch("hints", The<SwichToggleHints>())),
        kit::Divider(),
        SettingRow("icons/news", theme::blue, "Settings_News", RecordSwitch("news", The<SwichToggleNews>())),
        kit::Divider(),
        SettingRow("icons/staff", theme::teal, "Settings_Salary", RecordSwitch("salary", The<SwichToggleSalary>()))));
}

// Describes one line of the rename panel. The references point to fields of the panel component,
// which RenameRowView fills; the row itself is needed only while the view is being built.
struct RenameRow {
    const char* name;
    const char* icon;
    Ramp ramp;
    const char* captionKey;
    // The method to run on a tap, called on the panel, so that three different renames can share
    // one row builder.
    void (ChangeNamePanelOnOff::*rename)();
    Field<TextField>& field;
    Field<Node>& confirmButton;
    // Null for a row that has no beacon, as for the bikes.
    Field<Node>* beacon;
    // The longest name the text field accepts.
    int longest;
};

View RenameRowView(ChangeNamePanelOnOff& panel, const RenameRow& row) {
    auto tile = kit::IconTile(row.icon, row.ramp, theme::smallControl);
    if (row.beacon != nullptr) tile->Add(kit::Beacon(row.ramp.base).Into(*row.beacon));
    // Both callbacks outlive the row, which is a local of RenamePanel. They therefore bind to the
    // panel's own button field and copy the method pointer; capturing the row would leave a
    // dangling reference. The button is looked up at the edit, by which time the field has been
    // filled.
    const auto offerToConfirm = [&button = row.confirmButton](const std::string&) { button->Show(); };
    const auto confirm = [&panel, rename = row.rename] { (panel.*rename)(); };
    return Row({.gap = theme::gap}, std::move(tile),
        Text(Phrase(row.captionKey), text::heading.Sized(32).Left()).Width(280),
        kit::TextInput("name", Phrase("Rename_NewName"), row.longest, offerToConfirm)
            .With(kit::LockMark().Anchor(anchor::right, {-18, 0}).WhenLocked())
            .Into(row.field)
            .Grow(),
        kit::TextButton("confirm", Grouped(ChangeNamePanelOnOff::heartPrice), confirm, {.icon = "icons/heart"})
            .Width(260)
            .Into(row.confirmButton))
        .Named(row.name)
        .Height(rowHeight);
}

}  // namespace

View MenuSettingsPage(MenuManager& menu) {
    return kit::Modal("settings", Phrase("Settings_Title"),
        {.icon = "icons/gear", .size = {1120, Placement::automatic}, .onClose = [&] { menu.ExitToMainMenu(); }},
        Column({.gap = theme::smallGap}, SlidersCard(menu), LanguageCard(),
            kit::TextButton("privacy", Phrase("Settings_Privacy"), [&] { menu.PravicyPolicy(); },
                {.ramp = theme::blue, .icon = "icons/shield", .textSize = 34, .height = theme::smallControl})))
        .Hidden()
        .Into(menu.preferencesMenu);
}

// The switches and the main-menu button are both 640 wide, so the two rows line up as columns;
// change the two widths together.
View GameSettingsPanel() {
    auto& settings = The<LevelMenuManager>();
    return kit::Modal("settings", Phrase("Settings_Title"),
        {.icon = "icons/gear",
            .size = {1680, Placement::automatic},
            .onClose = [&] { settings.ExitToMainMenu(); },
            .headerExtra = VersionLabel()},
        Column({.gap = theme::gap},
            Row({.gap = theme::gap, .align = Align::Stretch}, SlidersCard(settings).Grow(), SwitchesCard().Width(640)),
            Row({.gap = theme::gap}, LanguageCard().Grow(),
                kit::TextButton("main-menu", Phrase("Settings_MainMenu"), [] { UIManager::Instance->OpenMainMenu(); },
                    {.icon = "icons/home", .height = 140})
                    .Width(640)
                    .Into(settings.mainMenuBack_Btn))))
        .Hidden()
        .Into(settings.preferencesMenu);
}

View RenamePanel() {
    using Names = ChangeNamePanelOnOff;
    auto& panel = The<Names>();
    // The chargers and the sharing service have a beacon and may still be locked. The bikes have
    // neither worry, as their name can be changed from the start.
    const RenameRow rows[] = {
        {"bikes", "icons/bike", theme::teal, "Rename_Bikes", &Names::ChangeCompanyName, panel.companyName,
            panel.inputCompanyBtn, nullptr, longestCompanyName},
        {"charging", "icons/charger", theme::violet, "Rename_Charging", &Names::ChangeChargerName, panel.chargerName,
            panel.inputChargerBtn, &panel.chargerCircleEffect, longestExpansionName},
        {"sharing", "icons/globe", theme::blue, "Rename_Sharing", &Names::ChangeSharingName, panel.sharingName,
            panel.inputSharingBtn, &panel.sharingCircleEffect, longestExpansionName},
    };
    // Slid in, the window's top is `drop` under the screen's; slid out, its bottom has just cleared it.
    constexpr Vec2 size{1500, 630};
    constexpr float drop = 160;
    // Puts the pivot above the window, so that the positions in and out need not know its height.
    // The pivot is (handle.y - 1) x 630 = panelIn + 160 over the window's top. With the pivot at
    // panelIn, the top is thus at -160, and it stays there if the height changes.
    const Vec2 handle{0.5f, 1 + (Names::panelIn + drop) / size.y};
    auto veil = kit::Scrim().Animated([&panel](Veil& shade, float) {
        // Opacity follows the panel's position: 0 at panelOut, 0.5 halfway and 1 at panelIn.
        // Taking it from the position on each frame keeps the veil in step with both slides, even
        // when one is cut short by the other.
        shade.SetOpacity((Names::panelOut - panel.changeNamePanel->Position().y) / (Names::panelOut - Names::panelIn));
    });
    return Stack(std::move(veil),
        kit::Window(Phrase("Rename_Title"),
            {.icon = "icons/pencil", .ramp = theme::violet, .size = size, .onClose = [&] { panel.NamePanelOff(); }},
            Column({.justify = Align::Stretch}, RenameRowView(panel, rows[0]), kit::Divider(),
                RenameRowView(panel, rows[1]), kit::Divider(), RenameRowView(panel, rows[2]))))
        .Named("names")
        .Size(size)
        .Pin(anchor::top, handle, {0, Names::panelOut})
        .Hidden()
        .Into(panel.changeNamePanel);
}

}  // namespace wm
