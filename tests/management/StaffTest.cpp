/*
 * Checks the staff rules on bare records first, then plays a session in which every desk is hired.
 * The rule tests need no scene, because the functions take a SaveData or plain numbers. The last
 * test goes through the Hire and Fired components on the panel's buttons and reads back salary,
 * rating and the level flag.
 */
#include <gtest/gtest.h>

#include "core/record/SaveDataFamilies.h"
#include "management/staff/EmployeesManager.h"
#include "management/staff/Fired.h"
#include "management/staff/Hire.h"
#include "platform/ui/Graphic.h"
#include "playtest/Session.h"

namespace wm::staff {
namespace {

TEST(Staff, EachBuildingHasItsLimit) {
    constexpr bool SaveData::*purchases[] = {
        &SaveData::isOfficeUpdate, &SaveData::isMiniFactory, &SaveData::isMegaFactory, &SaveData::isGigaFactory};
    constexpr int limits[] = {4, 6, 9, 15};
    SaveData record;
    for (int building = 0; building < 4; ++building) {
        EXPECT_EQ(HighestBuilding(record), building);
        record.employeeQuantity = limits[building] - 1;
        // One below the limit there is still room. At the limit the next building is asked for, so
        // 4 employees in building 0 give 1.
        EXPECT_EQ(BuildingNeededToHire(record), std::nullopt);
        record.employeeQuantity = limits[building];
        EXPECT_EQ(BuildingNeededToHire(record), building + 1);
        record.*purchases[building] = true;
    }
    record.employeeQuantity = 20;
    // With all four purchases made there is no larger building to ask for, even at 20 employees.
    EXPECT_EQ(BuildingNeededToHire(record), std::nullopt);
}

TEST(Staff, AMiniFactoryWithoutTheLargerOfficeSeatsNine) {
    SaveData record;
    record.isMiniFactory = true;
    record.employeeQuantity = 8;
    EXPECT_EQ(BuildingNeededToHire(record), std::nullopt);
    record.employeeQuantity = 9;
    EXPECT_EQ(BuildingNeededToHire(record), 3);
}

TEST(Staff, FiguresFollowTheHeadCount) {
    struct Case {
        int building, employees;
        std::optional<int> figures;
    };
    // An empty optional marks a head count above the building's limit, such as 5 in building 0,
    // and differs from 0 figures. The figures can also fall short of the head count: 15 employees
    // in building 3 show 10.
    const Case cases[] = {{0, 0, 0}, {0, 4, 4}, {0, 5, {}}, {1, 6, 6}, {2, 2, 1}, {2, 9, 8}, {3, 10, 10}, {3, 15, 10},
        {3, 16, {}}, {4, 1, 0}, {4, 7, 6}, {4, 21, 7}};
    for (const Case& row : cases) EXPECT_EQ(FiguresShown(row.building, row.employees), row.figures) << row.employees;
}

TEST(Staff, AFullGigaFactoryIsCelebratedOnce) {
    playtest::Session game;
    game.Do("stage first-sale");
    SaveData& record = Record();
    record.isOfficeUpdate = record.isMiniFactory = record.isMegaFactory = record.isGigaFactory = true;
    EmployeesManager& panel = *EmployeesManager::Instance;
    const auto hire = [&](int desk) { panel.hireBtn.at(static_cast<std::size_t>(desk))->Carried<Hire>()->Hiring(); };

    hire(2);
    EXPECT_EQ(record.employeesQualificationRating, 10) << "anyone alone rates 10";
    EXPECT_EQ(record.salary, 6'500 + 15'000) << "the secretary is paid without a desk";

    for (int desk = 0; desk < deskCount; ++desk) {
        // Checked before the hire, so it judges the state the previous round left behind.
        EXPECT_EQ(record.isLevel7, record.employeeQuantity >= 20);
        if (!family::isHired[desk]) hire(desk);
    }
    EXPECT_EQ(record.salary, 220'400);
    EXPECT_EQ(record.employeesQualificationRating, 170);
    EXPECT_FLOAT_EQ(panel.ratingFillImg->GetFill(), 0.34f);

    // Clearing the flag by hand shows whether refilling a desk would raise it a second time.
    record.isLevel7 = false;
    panel.fireBtn[5]->Carried<Fired>()->GetFired(5);
    hire(5);
    EXPECT_FALSE(record.isLevel7);
}

}  // namespace
}  // namespace wm::staff
