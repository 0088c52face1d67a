/*
 * Builds the world map that slides down over the screen, and links its parts to the objects that
 * run it. The map is laid out in world units, so outlines, tap targets and pins take their places
 * straight from Countries(). The builders store their nodes in fields and lists of MapUpdater; the
 * lists with one entry per country are filled in index order, so an entry's place is the country's
 * index. The finished panel is mounted hidden, above its open position.
 */
#include <cmath>

#include "core/sound/ButtonClick.h"
#include "expansion/map/Countries.h"
#include "expansion/map/MapCountryTouchControl.h"
#include "expansion/map/MapPanelOnOff.h"
#include "expansion/map/MapUpdater.h"
#include "expansion/screens/ExpansionScreens.h"
#include "kit/Kit.h"
#include "office/hub/UIManager.h"

namespace wm {
namespace {

constexpr float panelHeight = 1080;
constexpr Vec2 pinSize{48, 64};

/// It sits around the country's pins, but answers wherever the country is meant.
class CountryButton : public Button {
public:
    explicit CountryButton(int index) : index_(index) { SetSpringy(false); }
    // The button sits on the pin, so adding the pin turns the local point into a world point: with
    // a pin at 300, 200, a touch at 40, -25 is looked up at 340, 175. The lookup decides, not the
    // button's size, so a touch belongs to one country even where buttons overlap.
    bool Covers(Vec2 local) const override { return CountryAt(Countries()[index_].pin + local) == index_; }

private:
    int index_;
};

// The outline is placed by the centre of its bounds. Inside a country's button the place has to be
// relative to the pin, so origin is taken off: bounds centred on 500, 300 with the pin at 480, 310
// give 20, -10.
ViewOf<Image> Silhouette(int index, Color tint, Vec2 origin = {}) {
    const Rect& bounds = Countries()[index].bounds;
    const Vec2 at = bounds.Centre() - origin;
    return Picture("expansion/country-" + std::to_string(index), {.tint = tint}).Size(bounds.Size()).At(at.x, at.y);
}

View CountryTarget(MapUpdater& map, int index) {
    const Country& country = Countries()[index];
    auto& touch = Make<MapCountryTouchControl>(index, country.nameKey);
    // Swings between 0.7 and 1 about once every 1.26 seconds, so the highlight doesn't fade out
    // while it is shown.
    auto glow = [](Node& highlight, float time) { highlight.SetOpacity(0.85f + 0.15f * std::sin(time * 5)); };
    return New<CountryButton>(index)
        .Named("country-" + std::to_string(index))
        .Size(theme::touch)
        .At(country.pin.x, country.pin.y)
        .Carry(touch)
        .Do([&](Button& button) { button.onTap.Bind([&touch] { touch.HandleCountryClick(); }); })
        .With(Silhouette(index, theme::coral.base, country.pin).Animated(glow).Hidden().Into(map.countries));
}

View CountryPins(MapUpdater& map, int index) {
    auto counted = [](const char* picture, Color ink, MapUpdater::Units& units) {
        return Picture(picture)
            .Size(pinSize)
            .With(Text("1", text::value.Sized(28).In(ink).Lettering()).Size(36, 34).At(0, 8).Into(units.countryTexts))
            .Hidden()
            .Into(units.countryPins);
    };
    // The negative gap makes the pins overlap: all three side by side take 3 * 48 - 2 * 9 = 126
    // units. The row's lower edge stands 9 units below the country's pin.
    return Row({.gap = -9}, counted("expansion/pin-sharing", color::white, map.sharing),
        counted("expansion/pin-charging", theme::cocoa, map.charger),
        Picture("expansion/pin-land").Size(pinSize).Hidden().Into(map.pinsPointLand))
        .Named("pins-" + std::to_string(index))
        .Pin(anchor::centre, anchor::bottom, Countries()[index].pin - Vec2{0, 9});
}

View World(MapUpdater& map) {
    auto beckon = [](int index) {
        const Vec2 pin = Countries()[index].pin;
        return Panel({.color = theme::coral.base, .radius = theme::pill, .border = 4})
            .Size(24)
            .At(pin.x, pin.y)
            .Animated(kit::Pulse{0.2f});
    };
    // The colour overlays start with alpha 0 and not hidden, so a change of tint is enough to make
    // them appear.
    return ScaledToFit(worldSize, Picture("expansion/world").Size(worldSize),
        Each(countryCount,
            [&](int index) { return Silhouette(index, theme::teal.lip.WithAlpha(0)).Into(map.colorCountries); }),
        Each(countryCount, [&](int index) { return CountryTarget(map, index); }),
        Stack(Each(countryCount, beckon)).Hidden().Into(map.mapCircleEffect),
        Each(countryCount, [&](int index) { return CountryPins(map, index); }));
}

// The name also picks the picture, so it has to match one: "sharing" loads expansion/unit-sharing.
View WaitingPin(const std::string& name, MapUpdater::Units& units, Action onTap) {
    auto take = [onTap = std::move(onTap)] {
        ButtonClick::Click();
        onTap();
    };
    return Stack(
        Stack(kit::Glow(color::white, {210, 210}), kit::Beacon()).Size(120).At(0, 15).Into(units.pinCircleEffect),
        Tappable(
            name, take, Picture("expansion/unit-" + name).Fill(), kit::Badge(Into(units.waiting_txt)).Named("waiting"))
            .Size(120, 160)
            .Into(units.pinBtn))
        .Size(150, 180)
        .Hidden()
        .Into(units.pin);
}

View Placed(std::string name, const char* captionKey, const kit::StatStyle& style, MapUpdater::Units& units) {
    return kit::Glass(
        kit::StatRow(std::move(name), Phrase(captionKey), Into(units.placed_txt), style), {15, 12, 24, 12})
        .Hidden()
        .Into(units.icon);
}

// The sharing units go with the blue handler and the charging units with the yellow one; a swap
// would still compile.
View Depot(MapUpdater& map) {
    return Column({.gap = theme::smallGap},
        Row({.gap = theme::smallGap}, WaitingPin("sharing", map.sharing, [&] { map.OnPinBlueTouchOnOff(); }),
            WaitingPin("charging", map.charger, [&] { map.OnPinYellowTouchOnOff(); }))
            .Margin({0, 0, 0, theme::gap}),
        Placed("branches", "Company_Branches", {"icons/bike", theme::blue, true}, map.sharing),
        Placed("stations", "Company_Stations", {"icons/charger", theme::teal, true}, map.charger))
        .Width(372)
        .Anchor(anchor::bottomLeft, {theme::gap, 48});
}

View CountryPanel(MapUpdater& map) {
    return kit::Sheet(Row({.gap = theme::gap}, Picture().Size(78, 104).Into(map.pinIconSprite),
                          Column({}, Text(Into(map.selectedCountry), text::heading.Left().Lines(1)).Named("name"),
                              Text(Into(map.description_txt), text::caption.Left().Lines(2)))
                              .Grow(),
                          Text(Into(map.landPrice_txt), text::value.Sized(42).In(theme::teal.lip)).Named("price"),
                          kit::IconButton("confirm", "icons/tick", theme::teal, {}).Into(map.apply_btn),
                          kit::IconButton("cancel", "icons/close", theme::steel, [&] { map.DescriptionPanelOff(); })),
        {theme::largeGap, 12, theme::gap, 12})
        .Named("country")
        .Size(1020, 150)
        .Anchor(anchor::bottom, {0, MapUpdater::panelDownY})
        .Into(map.descriptionPanel);
}

View Warning(MapUpdater& map) {
    return kit::Well(
        Text(Into(map.warning_txt), text::bodyOnDark).Named("warning"), theme::violet.lip, {theme::largeGap, 18})
        .Width(900)
        .Anchor(anchor::bottom, {0, 192})
        .Scaled(0)
        .Hidden()
        .Into(map.descriptionWarningPanel);
}

/// Like a wall map, it hangs from above the screen and ends in a rod.
View MapPanel(MapPanelOnOff& panel, MapUpdater& map) {
    // The veil follows the panel's place: opacity 0 at closedY, 1 at openY and 0.5 halfway. The
    // place is read every frame through the panel, because mapPanel is set only by the last call
    // of this function. closedY and openY must differ.
    auto dimWithTravel = [&panel](Node& veil, float) {
        veil.SetOpacity(
            (MapPanelOnOff::closedY - panel.mapPanel->Position().y) / (MapPanelOnOff::closedY - MapPanelOnOff::openY));
    };
    View sheet = Stack(Backdrop("expansion/ocean"), World(map).Fill().Margin({0, theme::topBarHeight, 0, 0}),
        Panel({.color = theme::volt.light, .bottom = theme::volt.lip}).FillWidth().Height(15).Anchor(anchor::bottom),
        Depot(map), CountryPanel(map), Warning(map), kit::CloseButton([&] {
            panel.MapPanelOff();
        }).Anchor(anchor::topRight, {-theme::gap, -theme::topBarHeight - theme::largeGap}),
        Stack(kit::TappingHand()).Size(0).Hidden().Into(panel.circlek_effect));
    // The pivot lies openY above the panel's top edge, so the edge meets the top of the screen
    // when the panel's position is openY. If openY were 108, the pivot would be 1.1 heights up and
    // the two offsets would cancel.
    return Stack(kit::Scrim().Animated(dimWithTravel).Into(panel.mapGrey), sheet.Fill().Clipped())
        .Named("map")
        .FillWidth()
        .Height(panelHeight)
        .Pin(anchor::top, {0.5f, 1 + MapPanelOnOff::openY / panelHeight}, {0, MapPanelOnOff::closedY})
        .Hidden()
        .Into(panel.mapPanel);
}

}  // namespace

void BuildMapScreens() {
    auto& panel = The<MapPanelOnOff>();
    // The button belongs to the hub and is dereferenced on the next line, so the hub must have set
    // map_Btn before this runs.
    panel.mapBtn = The<UIManager>().map_Btn;
    panel.mapBtn->Add(Stack(kit::Beacon()).Size(130).Anchor(anchor::top).Hidden().Into(panel.circlek_effectBtn));
    Mount(Layer::Map, MapPanel(panel, The<MapUpdater>()));
}

}  // namespace wm
