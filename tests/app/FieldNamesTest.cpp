/*
 * Takes pointers away from components of a running game and checks that UnwiredFields names the
 * gap by its path, with array indexes and nested groups. A table pairs a component with the step
 * that empties one of its fields and the name expected for it. The last check looks for the first
 * of these gaps in the answer of the audit command.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "expansion/lab/RocketLabManager.h"
#include "expansion/rockets/UpgradeItemsSystem.h"
#include "office/hub/UIManager.h"
#include "playtest/Session.h"
#include "rewards/offers/OffersManager.h"

namespace wm {
namespace {

TEST(FieldNames, AnUnwiredFieldIsNamedWhereverItIsDeclared) {
    // The session has to be staged before the cases run, since they reach their components through
    // the Instance pointers of the running game.
    playtest::Session game;
    game.Do("stage rocket-ready");
    struct Case {
        // A function, so that the component is looked up when its case runs and not while the
        // table is built.
        std::function<Component&()> component;
        std::function<void()> unwire;
        const char* name;
    };
    const Case cases[] = {
        {[]() -> Component& { return *UIManager::Instance; }, [] { UIManager::Instance->creatTimer = nullptr; },
            "UIManager.creatTimer"},
        // Declared by a base, and in an array.
        {[]() -> Component& { return RocketLabManager::Instance->lab; },
            [] { RocketLabManager::Instance->lab.rocketTypePanel = nullptr; }, "RocketLab.rocketTypePanel"},
        {[]() -> Component& { return *RocketLabManager::Instance; },
            [] { RocketLabManager::Instance->allMainMenu_btns[2] = nullptr; }, "RocketLabManager.allMainMenu_btns[2]"},
        // Inside a struct that the component holds.
        {[]() -> Component& { return *OffersManager::Instance; },
            [] { OffersManager::Instance->RocketCard[1].price = nullptr; }, "OffersManager.RocketCard[1].price"},
        // Groups inside groups, the first of them where its group begins.
        {[]() -> Component& { return *UpgradeItemsSystem::Instance; },
            [] { UpgradeItemsSystem::Instance->partGauges.itemLevelSlider.preview = nullptr; },
            "UpgradeItemsSystem.partGauges.itemLevelSlider.preview"},
    };
    for (const Case& each : cases) {
        each.unwire();
        EXPECT_THAT(each.component().UnwiredFields(), testing::Contains(each.name));
    }
    // The loop puts nothing back, so creatTimer from the first case is still null here for the
    // audit to find.
    EXPECT_THAT(game.Do("audit"), testing::HasSubstr("UIManager.creatTimer is not wired"));
}

}  // namespace
}  // namespace wm
