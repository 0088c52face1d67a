#pragma once

#include <optional>
#include <string_view>

#include "core/money/CountUp.h"
#include "expansion/lab/RocketCanvasWidgets.h"
#include "expansion/rockets/RocketComponent.h"
#include "expansion/rockets/RocketRules.h"

namespace wm {

/// The lab: the rocket types and the investment, then the steps from naming to production, each with its own view.
class RocketLab : public RocketComponent, public LabWidgets {
public:
    void RocketLabOn();
    void RocketLabOff();

    // The type view and the investment.
    void RocketTypeOn();
    void RocketTypePossibility(int scrollIndex);
    void OverviewPanelOn();
    void InfoPanelOn();
    void WarningMessageOn();
    void InvestInRocketType(int index);
    void LowBudgetCoinsMessage();
    void LowBudgetHeartsMessage();

    // The steps, in order.
    void RocketNameOn();
    void FirstStage() { OpenPart(RocketPart::FirstStage); }
    void SecondStage() { OpenPart(RocketPart::SecondStage); }
    void Engine() { OpenPart(RocketPart::Engine); }
    void Wings() { OpenPart(RocketPart::Wings); }
    void Payload() { OpenPart(RocketPart::Payload); }
    void Skeens();
    void Fonts();
    void ColorPanelOn();
    void Scale();
    void Production();

    void OpenPart(RocketPart part);
    std::optional<RocketPart> ShownPart() const;
    /// `padlocked`: the step is only a warning that something must be paid for first.
    void LeadNextTo(Action step, bool padlocked = false);
    void SelectOverviewTab();

private:
    /// What stands around the lab's current view.
    enum Furniture : unsigned {
        typeLight = 1 << 0,
        avatarLight = 1 << 1,
        tabs = 1 << 2,
        infoTab = 1 << 3,
        typeFigures = 1 << 4,
        partDescription = 1 << 5,
        largeRocket = 1 << 6,
        statBars = 1 << 7,
        backButton = 1 << 8,
        nextButton = 1 << 9,
    };

    void RefusePurchase(const char* phraseKey);
    /// Shows the lab's furniture that `furniture` lists, and hides the rest and every view but `view`.
    void Furnish(unsigned furniture, const Node& view);
    void Present(Node& view, std::string_view header, Action back);
    void PresentSoon(Node& view, std::string_view header, const Action& back);
    Node& PartPanel(RocketPart part) const;
    void ShowTab(bool info);
    void TurnToChoice(int list, int page, float delay);

    CountUp investment_;
    RoutineId presenting_{};
};

}  // namespace wm
