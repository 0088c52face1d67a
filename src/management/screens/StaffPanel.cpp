/*
 * Builds the staff panel: a summary above a pager that has the secretary's card first and then
 * pages of five employees. For each desk a DeskParts object makes the hire and fire objects and
 * files the stamp and the buttons in EmployeesManager's arrays under the desk's number. Taps go to
 * Hire and Fired, while EmployeesManager switches the filed nodes and writes the summary. The
 * secretary's name, picture and salary are bound to Dialogues and do not come from the desk table.
 */
#include "kit/Kit.h"
#include "management/screens/ManagementParts.h"
#include "management/staff/EmployeesManager.h"
#include "management/staff/Fired.h"
#include "management/staff/Hire.h"
#include "management/staff/SecretaryShop.h"
#include "office/hub/UIManager.h"
#include "office/secretary/Dialogues.h"
#include "platform/formats/Numbers.h"
#include "sales/batch/SliderCopies.h"

namespace wm {
namespace {

constexpr int desksPerPage = 5;

/// The controls of one desk, wired to the panel.
class DeskParts {
public:
    // Each construction makes a new Hire and a new Fired, so a desk should get one DeskParts and
    // no more.
    explicit DeskParts(int desk) : desk_(desk), hire_(Make<Hire>(desk)), fired_(Make<Fired>(desk)) {}

    std::string Name() const { return "desk-" + std::to_string(desk_); }

    // The stamp is filed twice: with EmployeesManager, which shows it while the desk is hired, and
    // with this desk's Hire.
    View Stamp() const {
        return Stack(Picture("management/stamp").Fill(),
            Text(Phrase("Staff_Hired"), text::value.Sized(30).In(theme::teal.lip)).Fill().Margin({18, 8}))
            .Named("stamp")
            .Size(198, 65)
            .Floating()
            .Anchor(anchor::bottom, {0, 6})
            .Rotated(8)
            .Into(Mine(The<EmployeesManager>().hiredStamps), hire_.hiredStampImg);
    }

    // Both buttons share one place in the stack; EmployeesManager::GetHired shows "hire" for a
    // free desk and "fire" for a hired one. The closures capture the Hire and Fired objects and
    // not this, because the DeskParts is a local of the card function and is gone by the time a
    // button is tapped.
    View Buttons() const {
        auto& panel = The<EmployeesManager>();
        return Stack(kit::TextButton(
                         "hire", Phrase("Staff_Hire"), [&hire = hire_] { hire.Hiring(); }, Style(theme::volt))
                         .FillWidth()
                         .Carry(hire_)
                         .Into(Mine(panel.hireBtn)),
            kit::TextButton(
                "fire", Phrase("Staff_Fire"), [&fired = fired_] { fired.GetFired(fired.index); }, Style(theme::coral))
                .FillWidth()
                .Carry(fired_)
                .Into(Mine(panel.fireBtn)));
    }

    View Rating() const {
        // Read once when the card is built, so a later change of the desk's rating would not show
        // here.
        const float rating = staff::DeskAt(desk_).rating;
        return Panel({.color = theme::ink, .radius = theme::pill},
            Row({.gap = 3, .padding = {6, 3, 14, 3}}, Picture("icons/gold-star").Size(36),
                Text(Grouped(rating), text::valueOnDark.Sized(30)).Named("rating")))
            .Floating()
            .Anchor(anchor::topLeft, {-6, 6});
    }

private:
    static kit::ButtonStyle Style(const Ramp& ramp) {
        return {.ramp = ramp, .textSize = 32, .height = theme::smallControl};
    }
    // The index is not checked, so desk_ has to lie from 0 to deskCount - 1.
    Field<Node>& Mine(std::array<Field<Node>, staff::deskCount>& fields) const {
        return fields[static_cast<std::size_t>(desk_)];
    }

    int desk_;
    Hire& hire_;
    Fired& fired_;
};

View EmployeeCard(int desk) {
    const DeskParts parts(desk);
    const staff::Desk& employee = staff::DeskAt(desk);
    const std::string number = std::to_string(desk);
    return kit::Card(
        Column({.gap = 6}, Stack(Picture("management/staff-" + number).Size(222), parts.Rating(), parts.Stamp()),
            Text(employee.name, text::value).Named("name"),
            Text(Phrase("Staff_Role_" + number), text::caption.Lines(1)).Named("role"), Spacer(),
            kit::PriceTag(kit::Currency::Coins, Dollars(employee.salary)), Spacer(), parts.Buttons()),
        theme::smallGap)
        .Named(parts.Name());
}

View SecretaryCard() {
    // The secretary's desk gets the same parts as the others, so that GetHired can treat it in the
    // same loop.
    const DeskParts parts(staff::secretaryDesk);
    auto& chosen = The<Dialogues>();
    return kit::Card(Row({.gap = theme::largeGap, .align = Align::Stretch},
                         kit::Showcase(theme::violet,
                             Stack(Picture().Size(480).Anchor(anchor::bottom).Into(chosen.currentAvatarImage)))
                             .With(parts.Rating(), parts.Stamp())
                             .Width(480),
                         Column({.gap = theme::smallGap},
                             Row({.gap = theme::gap}, Text(Into(chosen.nameText), text::value.Sized(60)).Named("name"),
                                 kit::Pill(Phrase("Staff_Secretary"))),
                             Text(Phrase("Staff_SecretaryNote"), text::body.Sized(36).In(theme::slate).Left()).Grow(),
                             kit::TotalRow("salary", Phrase("Staff_Salary"), Into(chosen.secretaryEmployeesSalaryText)),
                             parts.Buttons())
                             .Grow()))
        .Named(parts.Name());
}

View EmployeePage(int page) {
    // Desk 0 has no place on these pages, hence the 1: page 1, place 2 is desk 1 + 5 + 2 = 8.
    return Grid({.columns = desksPerPage, .gap = 15},
        Each(desksPerPage, [page](int place) { return EmployeeCard(1 + page * desksPerPage + place); }));
}

View Figure(std::string_view icon, const Ramp& ramp, const char* caption, View value) {
    return kit::Well(
        Row({.gap = 18}, kit::IconTile(icon, ramp, 78),
            Column({}, Text(Phrase(caption), text::captionOnDark.Left().Lines(1)), std::move(value)).Grow()),
        theme::ink, {15, 9});
}

// The labels and the bar are only bound here; EmployeesManager fills them whenever it recomputes
// seats, salaries and rating.
View Summary(EmployeesManager& panel) {
    const TextStyle value = text::valueOnDark.Left();
    return Grid({.columns = 3, .gap = theme::gap},
        Figure("icons/staff", theme::blue, "Staff_Seats", Text(Into(panel.seatsText), value).Named("seats")),
        Figure("icons/bank", theme::coral, "Staff_Payroll",
            Text(Into(panel.salaryText), value.In(theme::coral.light)).Named("payroll")),
        Figure("icons/star", theme::violet, "Staff_Rating",
            Row({.gap = theme::smallGap},
                Text(Into(panel.employeePanelRatingText), value).Named("qualification").Width(84),
                kit::Bar(theme::volt).Grow().Into(panel.ratingFillImg))));
}

}  // namespace

void BuildStaffPanel() {
    auto& office = The<UIManager>();
    // The returned reference is dropped, but EmployeesManager::GetHired reads
    // SecretaryShop::Instance for a hired secretary, so the shop has to exist by then.
    The<SecretaryShop>();
    // The division drops a remainder, so the desks after the first have to fill whole pages. A
    // desk left over would get no buttons, and GetHired uses the buttons of every desk.
    auto desks = Pager("desks", {.gap = theme::gap, .hardSnap = true}, SecretaryCard(),
        Each((staff::deskCount - 1) / desksPerPage, EmployeePage));
    Mount(Layer::Panel,
        kit::Modal("staff", Phrase("Staff_Title"),
            {.icon = "icons/staff", .ramp = theme::teal, .onClose = [&] { office.MouseClick("EmployeesOff"); }},
            Column({.gap = 18}, Summary(The<EmployeesManager>()),
                kit::WithPageButtons(desks.Into(office.employeesScroll)).Grow()))
            .Hidden()
            .Into(office.employees_Panel, The<SliderCopies>().employeePanel));
}

}  // namespace wm
