/*
 * Builds the home menu: three large doors in a row, a row of smaller shortcuts below and a back
 * button on top. The views store pointers to their buttons, arrows and panels in the office
 * object, which later enables, hides or points at them. Taps go back to the office by a named
 * click or a direct call, or open another panel. The handlers hold the office by reference, so it
 * must outlive the menu.
 */
#include "design/bike/BikeView.h"
#include "kit/Kit.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/HubViews.h"
#include "rewards/gallery/ScreeshotPreview.h"
#include "rewards/services/ScoresPanel.h"

namespace wm {
namespace {

/// One of the three large doors of the menu. It springs up, `order` steps after the first, when the menu opens.
ViewOf<Button> Door(
    std::string name, const std::string& phrase, const Ramp& ramp, int order, View picture, Action onTap) {
    // The caption comes from the phrase key and the smaller line from the same key with "Hint"
    // added, so "Home_Staff" also needs "Home_StaffHint". While the door is unusable its picture
    // fades to 0.45 and the lock shows.
    View content = Column({.gap = 4, .padding = {18, 18, 18, theme::gap}},
        Stack(picture.Fill().Styled([](Node& node, ControlState state) { node.SetOpacity(state.usable ? 1 : 0.45f); }),
            kit::LockMark(132).WhenLocked())
            .Grow()
            .Margin({0, 0, 0, theme::smallGap}),
        kit::ButtonText(Phrase(phrase), ramp, 56), kit::ButtonText(Phrase(phrase + "Hint"), ramp, 28).Height(44));
    auto door =
        Tappable(std::move(name), std::move(onTap), kit::ButtonFace(ramp, content.Fill(), theme::panelRadius).Fill());
    // The callback keeps the node itself, because the local handle is gone once the door is
    // returned. The node owns the callback, so the pointer stays valid whenever it runs.
    Node* node = door.Get();
    return door.OnShown([node, order] {
        // Set back to 0.6 on each showing so that the spring repeats. It takes 0.25, 0.33 and 0.41
        // seconds for orders 0, 1 and 2, which makes the doors land one after another.
        node->SetScale(0.6f);
        node->ScaleTo(1, 0.25f + 0.08f * static_cast<float>(order)).With(Ease::OutBack);
    });
}

View NewBikePicture() {
    // Positions and sizes are given for a 620 by 420 picture and scaled as a whole, so the bike
    // keeps its place on the backdrop. Its wheels keep turning.
    return ScaledToFit({620, 420}, Picture("hub/door-new-bike"),
        Bike(ShowroomLook(0)).Size(500, 310).At(0, -12).Do([](BikeView& bike) { bike.SetWheelSpeed(90); }));
}

View MyBikesPicture() {
    return ScaledToFit({460, 420}, Picture("hub/door-my-bikes"), Bike(ShowroomLook(3)).Size(250, 155).At(-70, 98),
        Bike(ShowroomLook(5)).Size(250, 155).At(70, -92));
}

// The orders run 1, 0, 2 from left to right, so the middle door lands first. It is also the
// widest.
View Doors(UIManager& office) {
    return Row({.gap = theme::largeGap, .align = Align::Stretch, .justify = Align::Centre},
        Door("staff", "Home_Staff", theme::teal, 1, ScaledToFit({460, 420}, Picture("hub/door-staff")),
            [&] { office.MouseClick("EmployeesOn"); })
            .With(kit::PointingArrow().Hidden().Into(office.pointArrowEmployees))
            .Width(496)
            .Into(office.employee_Btn),
        Door("new-bike", "Home_NewBike", theme::volt, 0, NewBikePicture(), [&] { office.MouseClick("BikeName"); })
            .With(kit::PointingArrow().Hidden().Into(office.pointArrowCreatBike))
            .Width(656)
            .Into(office.creatBike_Btn),
        Door("my-bikes", "Home_MyBikes", theme::blue, 2, MyBikesPicture(), [&] { office.OpenMyBikeScene(); })
            .Width(496)
            .Into(office.myBike_Btn))
        .Height(600);
}

// All shortcuts have the same width: five of 326 with four gaps of 22 make a row of 1718.
ViewOf<Button> Shortcut(std::string name, const char* phrase, std::string icon, const Ramp& ramp, Action onTap) {
    return kit::TextButton(std::move(name), Phrase(phrase), std::move(onTap),
        {.ramp = ramp, .icon = std::move(icon), .textSize = 32, .height = 120})
        .Width(326);
}

/// The office colours it.
ViewOf<Box> ContractDot(float x) {
    // Floats over the corner of its button without taking room in the layout. The two dots sit at
    // 8 and -40, and being 40 wide they stand 8 apart when both show.
    return Panel({.radius = theme::pill, .shadow = true})
        .Size(40)
        .Anchor(anchor::topRight, {x, 12})
        .Floating()
        .Animated(kit::Pulse{0.12f})
        .Hidden();
}

View Shortcuts(UIManager& office) {
    auto& panels = The<InfoButtonsManager>();
    // Contracts and companies form a row of their own so that the office can handle them as one.
    // Its gap equals that of the outer row, so all five look evenly spaced.
    return Row({.gap = 22, .justify = Align::Centre},
        Row({.gap = 22},
            Shortcut("contracts", "Home_Contracts", "icons/contract", theme::violet, [&] { panels.ContractHomeOn(); })
                .With(ContractDot(8).Into(office.reddotContract), ContractDot(-40).Into(office.reddotContractRocket)),
            Shortcut("companies", "Home_Companies", "icons/factory", theme::violet, [&] { panels.MyCompaniesOn(); }))
            .Into(office.myActives_Panel, office.myActive_Btns),
        Shortcut("rating", "Home_Rating", "icons/star", theme::steel, [&] { office.MouseClick("RatingOn"); })
            .Into(office.rating_Btn),
        Shortcut("records", "Home_Records", "icons/trophy", theme::steel, [] { ScoresPanel::Instance->Open(); })
            .Into(office.leaderBoard_Btn),
        Shortcut("gallery", "Home_Gallery", "icons/gallery", theme::steel, [] { ScreeshotPreview::Instance->Open(); }));
}

}  // namespace

View HomeMenu(UIManager& office) {
    View page =
        Column({.gap = 44, .padding = {0, 110, 0, 0}, .justify = Align::Centre}, Doors(office), Shortcuts(office));
    // The back button lies beside the pager, not inside it, so it stays put when the page is
    // scrolled. The screen starts hidden.
    return kit::FullScreen("home-menu", "hub/backdrop",
        Stack(Pager("pages", {}, std::move(page)).Fill().Into(office.mainMenuScroll),
            kit::BackButton([&] { office.HomeButtonsExitButton(); })
                .Anchor(anchor::topLeft, {theme::gap, -theme::largeGap})
                .Into(office.exitMainButtons_Btn)))
        .Hidden()
        .Into(office.home_Panel);
}

}  // namespace wm
