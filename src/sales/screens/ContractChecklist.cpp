/*
 * Builds the small sheet that reminds the player of a running contract's demands and can be pulled
 * down from behind its handle. Sheet and handle form one panel, which moves between two heights
 * inside a clipped window, so what lies above the window's edge is hidden. Marks and tiers start
 * empty and are stored in fields of ContractDeveloperControl, which also gets the clicks.
 */
#include "core/sound/SoundManager.h"
#include "sales/contracts/ContractDeveloperControl.h"
#include "sales/screens/SalesViews.h"
#include "sales/screens/WorkshopSteps.h"

namespace wm {
namespace {

using Checklist = ContractDeveloperControl;

/// The sheet is exactly as tall as it slides, so that closed it leaves only its handle in sight.
constexpr float sheetHeight = Checklist::closedY - Checklist::openY;
constexpr float sheetWidth = 560;
// Sets both the button's height and the room left for it in the window, so that the handle stays
// whole when the sheet is open.
constexpr float handleHeight = theme::smallControl;
constexpr float hangsFrom = 240;

// Both the mark and the tier are blank until they are set through their fields.
View Demand(int part, std::string name, Field<Image>& mark, Field<Label>& tier) {
    return CaptionedValue(Picture().Size(60).Into(mark), PartCaption(part),
        Text("", text::value.Sized(30).Left()).Named(std::move(name)).Into(tier), false);
}

View Sheet(Checklist& list) {
    const auto cancel = [&] {
        SoundManager::PlaySound(Sound::ButtonClick);
        list.CancelContract();
    };
    auto penalty = Text("", text::caption.Sized(26).Lines(1)).Named("penalty");
    // The penalty depends on the company's money, so it is worked out afresh each time the sheet
    // is shown. The pointer is taken before the label is moved into the column.
    const auto quote = [penalty = penalty.Get()] { penalty->SetText(PenaltyNotice()); };
    return kit::Sheet(
        Column({.justify = Align::Stretch}, Text(Phrase("Sales_PartnerWants"), text::heading.Left().Lines(1)),
            Demand(framePart, "frame", list.chekMarkFrame_img, list.frames),
            Demand(batteryPart, "battery", list.chekMarkBattery_img, list.batterys),
            Demand(enginePart, "engine", list.chekMarkEngine_img, list.engines),
            kit::TextButton("cancel", Phrase("Sales_BreakContract"), cancel,
                {.ramp = theme::coral, .textSize = 32, .height = theme::smallControl}),
            std::move(penalty)),
        {30, 21})
        .OnShown(quote)
        .Height(sheetHeight);
}

// One button opens and closes the sheet. The down arrow is the visible one at first, to match the
// closed position in which the panel starts.
View Handle(Checklist& list) {
    return Tappable(
        "handle", [&] { list.DataOnOff(); },
        kit::ButtonFace(theme::violet,
            Row({.gap = theme::smallGap, .justify = Align::Centre}, Picture("icons/contract").Size(60),
                kit::ButtonText(Phrase("Sales_Contract"), theme::violet, 32),
                Picture("icons/up").Size(44).Hidden().Into(list.arrowUp),
                Picture("icons/down").Size(44).Into(list.arrowDown))))
        .Height(handleHeight)
        .Margin({90, 0});
}

}  // namespace

View ContractChecklist() {
    auto& list = The<Checklist>();
    View panel = Column({}, Sheet(list), Handle(list))
                     .Named("checklist")
                     .Width(sheetWidth)
                     .At(0, Checklist::closedY)
                     .Hidden()
                     .Into(list.contractPanel);
    // The holder's offset cancels openY: at openY the panel lies level with the top of the window,
    // and at closedY it lies higher by exactly the sheet's height, with the handle at the top
    // edge.
    return Stack(Stack(std::move(panel)).Anchor(anchor::top, {0, -Checklist::openY}))
        .Size(sheetWidth + 2 * theme::gap, sheetHeight + handleHeight + theme::largeGap)
        .Anchor(anchor::top, {0, -hangsFrom})
        .Clipped();
}

}  // namespace wm
