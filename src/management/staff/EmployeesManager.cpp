/*
 * Recomputes the staff panel and the record's team figures from who is hired. GetHired is the full
 * pass: it updates seats and figures, switches buttons and stamps, fills the salary and rating
 * arrays with 0 for free desks, and then sums them. The sums go into the record and from there to
 * the labels and the bar.
 */
#include "management/staff/EmployeesManager.h"

#include <numeric>

#include "core/money/Game.h"
#include "core/record/SaveDataFamilies.h"
#include "management/staff/SecretaryShop.h"
#include "office/secretary/Secretaries.h"
#include "platform/formats/Numbers.h"
#include "platform/ui/Label.h"

namespace wm {
namespace {

constexpr float fullBarRating = 500;

}  // namespace

void EmployeesManager::Start() { GetHired(); }

void EmployeesManager::GetHired() {
    UpdateEmployeesAvatars();
    for (int desk = 0; desk < staff::deskCount; ++desk) {
        const auto at = static_cast<std::size_t>(desk);
        const bool isHired = family::isHired[desk];
        hireBtn[at]->SetVisible(!isHired);
        fireBtn[at]->SetVisible(isHired);
        hiredStamps[at]->SetVisible(isHired);
        salary[at] = isHired ? staff::DeskAt(desk).salary : 0;
        rating[at] = isHired ? staff::DeskAt(desk).rating : 0;
    }
    // This value lasts only when no secretary is chosen; otherwise EmployeesSalarys, called next,
    // replaces it with the chosen one's salary.
    if (Record().isHired0) salary[staff::secretaryDesk] = static_cast<float>(SecretaryShop::Instance->secretarySalary);
    EmployeesSalarys();
    EmployeesRating();
}

void EmployeesManager::UpdateEmployeesAvatars() {
    const int employees = Record().employeeQuantity;
    const int building = staff::HighestBuilding(Record());
    seatsText->SetText(std::to_string(employees) + " / " + std::to_string(staff::WorkplaceAt(building).seats));

    const std::optional<int> shown = staff::FiguresShown(building, employees);
    // Without a number the figures stay as they are.
    if (!shown) return;
    int place = 0;
    // With 3 shown, places 0 to 2 are visible and the rest are hidden.
    for (const Ref<Node>& figure : employeeAvatars[static_cast<std::size_t>(building)]) {
        figure->SetVisible(place++ < *shown);
    }
}

void EmployeesManager::EmployeesSalarys() {
    // A secretary is paid with or without a desk.
    if (const Secretary* chosen = ChosenSecretary()) salary[staff::secretaryDesk] = static_cast<float>(chosen->salary);
    // Stored before OnSaveGame, so that the new total is in the record when it is saved.
    Record().salary = std::accumulate(salary.begin(), salary.end(), 0.0f);
    Game::Instance->OnSaveGame();
    salaryText->SetText(MinusDollars(Record().salary));
}

void EmployeesManager::EmployeesRating() {
    Record().employeesQualificationRating = std::accumulate(rating.begin(), rating.end(), 0.0f);
    UpdateEmployeeRating();
}

void EmployeesManager::UpdateEmployeeRating() {
    float& teamRating = Record().employeesQualificationRating;
    // Replaces the plain sum with the team rating in the same field, so EmployeesRating has to
    // store a fresh sum first; a second run on its own would rate its own result.
    teamRating = staff::TeamRating(teamRating, Record().employeeQuantity);
    // A rating of 250 fills half the bar.
    ratingFillImg->SetFill(teamRating / fullBarRating);
    employeePanelRatingText->SetText(std::to_string(FloorToInt(teamRating)));
}

}  // namespace wm
