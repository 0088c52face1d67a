#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "sales/contracts/Partners.h"

namespace wm {

class TimerCooldown;
struct Color;

/// The contract screen: a toggle for each partner, and one card that shows the selected partner's terms.
class ContractManager : public Component {
    template <class T>
    using PerPartner = Fields<T, partnerCount>;

public:
    static inline Ref<ContractManager> Instance;
    static constexpr float cardShownY = 350, cardAwayY = -415;

    PerPartner<Graphic> redDot_img{"redDot_img"};
    PerPartner<Node> checkOn_img{"checkOn_img"};
    PerPartner<Toggle> toggles{"toggles"};
    std::vector<std::string> logoTextures;
    Field<Node> lock_img{"lock_img"}, warningText{"warningText"};
    Field<Node> textPanel{"textPanel"};
    Field<Label> title{"title"};
    Field<Label> frames{"frames"}, batterys{"batterys"}, engines{"engines"}, quantity{"quantity"}, price{"price"};
    Field<Image> logoSprite{"logoSprite"};
    Field<Node> applyBtn{"applyBtn"}, cancelBtn{"cancelBtn"}, exitBtn{"exitBtn"}, stamp{"stamp"};
    Field<Node> contractFinishText{"contractFinishText"}, contractNotFinished_txt{"contractNotFinished_txt"},
        contractInProgress_txt{"contractInProgress_txt"};
    Field<Node> descriptionPanels{"descriptionPanels"};
    PerPartner<Node> timers{"timers"};
    PerPartner<TimerCooldown> _sellTimers{"_sellTimers"};

    /// Marks the partner selected last.
    std::array<bool, partnerCount> isCompany{};
    bool &isCompany0 = isCompany[0], &isCompany1 = isCompany[1], &isCompany2 = isCompany[2];
    bool &isCompany3 = isCompany[3], &isCompany4 = isCompany[4], &isCompany5 = isCompany[5];
    bool &isCompany6 = isCompany[6], &isCompany7 = isCompany[7], &isCompany8 = isCompany[8];
    bool &isCompany9 = isCompany[9], &isCompany10 = isCompany[10];
    bool isOnStart = false;  ///< The screen is opening: a lack of coins goes unmentioned.

    /// Raised with the partner whenever the card has been filled.
    Event<int> onCardFilled;

    /// The screen has been opened.
    void ContractUpdate();
    /// Evaluates every partner.
    void ContractPossibilityControl();
    void AcceptContract();
    void RefuseContract();
    void Exit();
    void AllCompanyBoolsOff() { isCompany.fill(false); }

    /// Breaks the running contract and pays the penalty. False when none runs.
    static bool WalkAway();
    /// Writes the names of the tiers that a partner demands.
    static void ShowDemands(const Partner& partner, Label& frame, Label& battery, Label& engine);

    // The card's states.
    void ContractPossible(int index);
    void ContractImpossible(int index);
    void ContractInProgress(int index);
    void ContractProgressClosedAndTimerOn(int index);
    void ContractNotInProgressButContractOn();
    void ContractIsNotOn();

    /// The partner's rest, in hours.
    static float GetContractTimerDuration(int index);
    /// Shows the partner's countdown, and starts or resumes it.
    void CheckTimer(int index, float duration);

    /// The partner's toggle has changed.
    void Select(int partner);
    void Bolt() { Select(0); }
    void Uber() { Select(1); }
    void Uklon() { Select(2); }
    void Gojek() { Select(3); }
    void Didi() { Select(4); }
    void Lyft() { Select(5); }
    void Gett() { Select(6); }
    void Grab() { Select(7); }
    void Via() { Select(8); }
    void Curb() { Select(9); }
    void Ozo() { Select(10); }

    /// Draws how the company stands with the partner.
    void Evaluate(int partner);
    void CheckBolt() { Evaluate(0); }
    void CheckUber() { Evaluate(1); }
    void CheckUklon() { Evaluate(2); }
    void CheckGojek() { Evaluate(3); }
    void CheckDidi() { Evaluate(4); }
    void CheckLyft() { Evaluate(5); }
    void CheckGett() { Evaluate(6); }
    void CheckGrab() { Evaluate(7); }
    void CheckVia() { Evaluate(8); }
    void CheckCurb() { Evaluate(9); }
    void CheckOzo() { Evaluate(10); }

    void EndRest(int partner);
    void BoltTimerEnd() { EndRest(0); }
    void UberTimerEnd() { EndRest(1); }
    void UklonTimerEnd() { EndRest(2); }
    void GojekTimerEnd() { EndRest(3); }
    void DidiTimerEnd() { EndRest(4); }
    void LyftTimerEnd() { EndRest(5); }
    void GettTimerEnd() { EndRest(6); }
    void GrabTimerEnd() { EndRest(7); }
    void ViaTimerEnd() { EndRest(8); }
    void CurbTimerEnd() { EndRest(9); }
    void OzoTimerEnd() { EndRest(10); }

private:
    void OnCreated() override;
    void FillCard(int partner);
    void ShowDefaultCard();
    void ShowDot(int partner, const Color& color);
    /// Shows those of the card's changing elements that are listed, and hides the rest.
    void ShowOnly(std::initializer_list<const Field<Node>*> shown);
    Routine Sign();

    RoutineId filling_{};
};

}  // namespace wm
