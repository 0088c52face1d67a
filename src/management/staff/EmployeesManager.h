#pragma once

#include <array>
#include <vector>

#include "management/staff/StaffRules.h"
#include "platform/scene/Component.h"

namespace wm {

/// The staff panel with its payroll and rating, and the figures at work in the office.
class EmployeesManager : public Component {
public:
    static inline Ref<EmployeesManager> Instance;

    Fields<Node, staff::deskCount> hireBtn{"hireBtn"}, fireBtn{"fireBtn"}, hiredStamps{"hiredStamps"};
    /// One set of figures for each building, from the first office to the giga factory.
    std::array<std::vector<Ref<Node>>, staff::buildingCount> employeeAvatars;
    /// Each desk's figures while they count, else 0.
    std::array<float, staff::deskCount> salary{}, rating{};
    Field<Label> salaryText{"salaryText"}, employeePanelRatingText{"employeePanelRatingText"};
    Field<Graphic> ratingFillImg{"ratingFillImg"};
    Field<Label> seatsText{"seatsText"};

    /// Rebuilds desks, figures, payroll and rating from the record, and saves.
    void GetHired();
    void UpdateEmployeesAvatars();
    void EmployeesSalarys();
    void EmployeesRating();
    void UpdateEmployeeRating();

private:
    void Start() override;
};

}  // namespace wm
