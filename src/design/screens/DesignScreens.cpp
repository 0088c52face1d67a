/*
 * Assembles the workshop and mounts it with its toast. The frame step comes first; the later steps
 * share one stage, whose bike Stage creates and stores in OpenCloseNewBikePanel before the steps
 * that work on it are built. The views are created once, mostly hidden, and stored in the fields
 * of the managers that are to switch them.
 */
#include "design/screens/DesignScreens.h"

#include "core/money/Game.h"
#include "core/record/SaveData.h"
#include "core/text/NameLabels.h"
#include "design/bike/BikeView.h"
#include "design/parts/PartCatalogue.h"
#include "design/screens/StepLayout.h"
#include "design/workshop/OpenCloseNewBikePanel.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/UIManager.h"
#include "sales/screens/WorkshopSteps.h"

namespace wm {
namespace {

using namespace workshop;

/// A faint bike behind the real one, standing in for each accessory that is not fitted yet.
View Blueprint(const BikeView& bike) {
    auto ghost = Bike(ShowroomLook(0));
    // Painted layers are taken away for good, which leaves only the accessories of the showroom
    // bike to be drawn.
    for (int part = 0; part < paintCount; ++part) ghost->LayerOf(static_cast<Painted>(part)).Hide();
    // Compared continually with the real bike, so a ghost goes when its accessory is fitted and
    // returns when it is removed. The real bike is held by reference and must outlive this view.
    return ghost.Fill().Faded(0.24f).Animated([&bike](BikeView& view, float) {
        for (BikePartGroup group : allGroups) view.LayerOf(group).SetVisible(!bike.LayerOf(group).IsVisible());
    });
}

View Stage(OpenCloseNewBikePanel& workshop) {
    auto bike = Bike().Named("bike").Into(workshop.bike);
    bike->SetWheelSpeed(14);
    // Filled in the order of allGroups, so an index into avatarParts is an index into that list
    // too.
    for (BikePartGroup group : allGroups) workshop.avatarParts.emplace_back(&bike->LayerOf(group));
    workshop.batteryAvatarImage = &bike->LayerOf(Painted::Battery);
    workshop.engineAvatarImage = &bike->LayerOf(Painted::Engine);
    workshop.stickersAvatarImage = &bike->LayerOf(Painted::Sticker);
    workshop.fontsAvatarImage = &bike->LayerOf(Painted::Logo);
    // Made from the real bike's address and placed before it in the stack, so that it lies behind.
    View blueprint = Blueprint(*bike.Get());
    return Podium(Stack(std::move(blueprint), bike.Fill()))
        .Fill()
        .Margin({leftWidth + theme::gap, headerHeight - theme::smallGap, rightWidth + theme::gap, trayHeight});
}

View ModelName(Component& source) {
    return Column({.justify = Align::Centre}, Text(Phrase("Design_Model"), text::captionOnDark.Left()),
        Text({}, text::headingOnDark.Sized(42).Left().Lettering()).Named("model").Carry(source));
}

View NamePlate() {
    return kit::Glass(ModelName(The<BikeName1>()), {theme::gap, 0})
        .Size(leftWidth, 138)
        .Anchor(anchor::topLeft, {theme::gap, -headerHeight - 438});
}

/// Wider than the other steps' left column, so that a part's name breaks between words: the price step's stage
/// leaves the room.
constexpr float sellingInfoWidth = leftWidth + 48;

View SellingInfo() {
    // Takes a pointer to a member of SaveData and reads the record anew each time, so the line
    // follows a later choice of part.
    auto line = [](const char* icon, NullableString SaveData::*name) {
        return Row({.gap = theme::smallGap}, Picture(icon).Size(52),
            LiveText([name] { return (Record().*name).Text(); }, text::bodyOnDark.Sized(30).Left()).Grow());
    };
    return kit::Glass(
        Column({.gap = 18}, ModelName(Make<BikeName2>()), kit::Divider(theme::slate),
            line("design/alloy-1", &SaveData::frameTextIndex), line("design/battery-0", &SaveData::batteryTextIndex),
            line("design/engine-1", &SaveData::engineTextIndex)))
        .Width(sellingInfoWidth)
        .Anchor(anchor::topLeft, {theme::gap, -headerHeight});
}

View PricingStep(OpenCloseNewBikePanel& workshop) {
    return Screen("pricing", PriceStep(), SellingInfo().Into(workshop.newBikeSellingInfo));
}

View LaterSteps(OpenCloseNewBikePanel& workshop) {
    // Has to come first: it fills workshop.bike, which the next line dereferences.
    View stage = Stage(workshop);
    BikeView& bike = *workshop.bike;
    // Starts empty; Game holds the label through bikeCostUIText and is the one to write the
    // amount.
    View unitCost =
        Text({}, text::valueOnDark.Sized(44).In(theme::volt.light)).Named("unit-cost").Into(The<Game>().bikeCostUIText);
    // The stage, name plate and unit cost stay outside the four steps, so they are built once and
    // remain while the steps change. Each step starts hidden, so showing this container alone
    // brings up none of them.
    return Stack(std::move(stage), NamePlate().Into(workshop.newBikeInfo),
        HeaderFigure("icons/coin", Phrase("Design_UnitCost"), std::move(unitCost)),
        PartStep(bike).Hidden().Into(workshop.partsTypeBike), ColorStep(bike).Hidden().Into(workshop.colorPicker),
        AccessoryStep(bike).Hidden().Into(workshop.newBike),
        PricingStep(workshop).Hidden().Into(workshop.sellSetUpNewBike))
        .Fill();
}

View Motes() {
    return New<Emitter>(ParticleStyle{.colors = {Rgb(0xBFF2FF, 0.5f)},
        .rate = 5,
        .life = {4, 7},
        .speed = {14, 40},
        .angle = {70, 110},
        .size = {8, 20},
        .area = {1300, 560},
        .fadeIn = 0.3f,
        .additive = true});
}

View WellDoneToast() {
    View banner = Panel({.color = theme::teal.light,
                            .bottom = theme::teal.base,
                            .radius = theme::pill,
                            .border = 5,
                            .lip = 8,
                            .lipColor = theme::teal.lip,
                            .shadow = true},
        Row({.padding = {130, 0, 48, 8}},
            Text(Phrase("Design_WellDone"), text::title.Sized(50).Lettering()).Named("words")))
                      .Height(108)
                      .With(Stack(kit::Rays(theme::volt.light, 330).Floating(),
                          Picture("design/rosette").Size(180).Animated(kit::Sway{7, 1.4f}))
                                .Size(180)
                                .Floating()
                                .Pin(anchor::left, anchor::centre, {36, -6}));
    // Kept as a plain pointer because the function below runs at each showing, long after banner
    // has been handed on.
    Node* node = banner.Get();
    return banner.Named("well-done").Anchor(anchor::top, {0, -138}).OnShown([node] {
        // If the toast is shown again within the 3.6 seconds, the earlier PopOut is still waiting
        // and would close the new one too soon. Scale 0 then gives PopIn the same start each time.
        node->CancelTweens();
        node->SetScale(0);
        kit::PopIn(*node);
        kit::PopOut(*node).Delay(3.6f);
    });
}

}  // namespace

void BuildDesignScreens() {
    auto& workshop = The<OpenCloseNewBikePanel>();
    auto& office = The<UIManager>();
    // Each of these containers is stored in two fields, one for the workshop and one for the
    // office, so either manager can switch the same node. The later steps start hidden, which
    // leaves the frame step in view.
    View steps = Stack(Motes(), FrameStep().Into(workshop.frameScroll, office.chooseFrameScroll_Panel),
        LaterSteps(workshop).Hidden().Into(workshop.bikeSettingContainer, office.frameScroll_Panel));
    // The shop starts both hidden and at scale 0, so opening it takes a change of scale as well as
    // making it visible.
    Mount(Layer::Screen,
        kit::FullScreen("workshop", "design/backdrop", std::move(steps))
            .With(ContractChecklist(), ShareStep(),
                AccessoryShopWindow().Hidden().Scaled(0).Into(workshop.shop, The<InfoButtonsManager>().shopOnlinePanel))
            .Hidden()
            .Into(workshop.frameSetUpContainer, office.frameSetUp_Panel));
    // Mounted apart from the workshop screen, so hiding that screen does not hide the toast with
    // it.
    Mount(Layer::Toast, WellDoneToast().Hidden().Into(workshop.wellDone_img));
}

}  // namespace wm
