/*
 * Builds the backgrounds that the hub switches between and binds each to its field in `UIManager`.
 * For a workplace, the scene fills a `Workforce`, and `Workplace` passes its figures on to the
 * component that runs them. The scenes start hidden. The number given is the scene's own: 0 is the
 * first office, so the loft, at 1, belongs to `buildings[0]`.
 */
#include "core/effects/BgAnimation.h"
#include "kit/Kit.h"
#include "management/screens/ManagementScreens.h"
#include "office/buildings/screens/BuildingScreens.h"
#include "office/buildings/screens/Scenery.h"
#include "office/hub/UIManager.h"
#include "platform/scene/Animator.h"

namespace wm {
namespace {

/// Builds a building's scene and hands what works in it to the component that runs it.
template <class Works, class... Welders>
View Workplace(const char* name, int building, Welders... welders) {
    auto& works = The<Works>();
    scenery::Workforce crew;
    // This call fills `crew`, so it must come before the figures are handed over.
    View scene = scenery::BuildingScene(building, crew, StaffFigures(building));

    // The comma fold runs left to right, so the members take the welders in the crew's order. The
    // crew needs at least as many as are named, five for the giga factory.
    std::size_t next = 0;
    ((works.*welders = crew.welders.at(next++).Get()), ...);
    // Checked at compile time, so a component without such a member still builds.
    if constexpr (requires { works.vfxHumer; }) works.vfxHumer = crew.hammerSparks.Get();
    if constexpr (requires { works.hummerMan; }) {
        works.hummerMan = crew.mechanic.Get();
        works.hammerAnim = crew.hammer.Get();
    }
    return Screen(name, scene).Carry(works).Hidden();
}

View Store(const char* name, int store) { return Screen(name, scenery::StoreScene(store)).Scaled(0).Hidden(); }

}  // namespace

View Backgrounds() {
    using Loft = BgAnimationOfficeUpdate;
    using Mini = BgAnimationMiniFactory;
    using Mega = BgAnimationMegaFactory;
    using Giga = BgAnimationGigaFactory;
    auto& office = The<UIManager>();
    return Screen("background", Workplace<BgAnimation>("first-office", 0, &BgAnimation::vfxZvarka).Into(office.bg_Img),
        Workplace<Loft>("loft", 1, &Loft::vfxZvarkaSmall1, &Loft::vfxZvarkaSmall2).Into(office.bgOfficeUpdate_Img),
        Workplace<Mini>("mini-factory", 2, &Mini::vfxZvarka1, &Mini::vfxZvarka2, &Mini::vfxZvarka3)
            .Into(office.bgMiniFactory_Img),
        Workplace<Mega>("mega-factory", 3, &Mega::vfxZvarka1, &Mega::vfxZvarka2, &Mega::vfxZvarka3, &Mega::vfxZvarka4)
            .Into(office.bgMegaFactory_Img),
        Workplace<Giga>("giga-factory", 4, &Giga::vfxZvarka1, &Giga::vfxZvarka2, &Giga::vfxZvarka3, &Giga::vfxZvarka4,
            &Giga::vfxZvarka5)
            .Into(office.bgGigaFactory_Img),
        Store("stall", 0).Into(office.bgStore_Img), Store("shop", 1).Into(office.bgSmallStore_Img),
        Store("flagship", 2).Into(office.bgBigStore_Img));
}

}  // namespace wm
