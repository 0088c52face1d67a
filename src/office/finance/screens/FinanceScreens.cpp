/*
 * Builds the finance screens and mounts them on their layers, after giving `InfoButtonsManager`
 * the rocket lab and contract it refers to. The builders fill the widget fields of their managers
 * as they run, so code that uses those fields needs this to have run first.
 */
#include "office/finance/screens/FinanceScreens.h"

#include "expansion/lab/RocketLabManager.h"
#include "expansion/spaceport/RocketContract.h"
#include "kit/Kit.h"
#include "office/buildings/screens/BuildingScreens.h"
#include "office/finance/InfoButtonsManager.h"
#include "office/finance/InfoPanel.h"
#include "office/hub/UIManager.h"
#include "office/news/screens/NewsScreens.h"
#include "office/screens/OfficeScreens.h"
#include "office/secretary/Dialogues.h"

namespace wm {

void BuildFinanceScreens() {
    auto& office = The<UIManager>();
    auto& panels = The<InfoButtonsManager>();
    panels.rocketLabManager = &The<RocketLabManager>();
    panels.rocketContract = &The<RocketContract>();
    // A purchase refused over the buildings, stores or companies panel closes that panel with the warning.
    The<Dialogues>().onShortageClosed.Bind([&panels] { panels.AfterMessageNoMoney(); });

    Mount(Layer::Background, Backgrounds());
    // The badges are children of the main menu canvas and not of a layer, so they are hidden along
    // with it.
    office.mainMenuCanvas->Add(LoanBadge());
    office.mainMenuCanvas->Add(InsuredMark());
    Mount(Layer::Office, BalanceDrawer(), 40);

    Mount(Layer::Panel, FinancePanel());
    Mount(Layer::SubPanel, BuildingsPanel());
    Mount(Layer::SubPanel, StoresPanel());
    Mount(Layer::SubPanel, InsurancePanel());
    Mount(Layer::SubPanel, CompaniesPanel());
    Mount(Layer::SubPanel, ContractHome());
    Mount(Layer::SubPanel, BankPanel());
    Mount(Layer::SubPanel, RepaymentRefusal());
    Mount(Layer::SubPanel, BuildingOffer(), 30);
    Mount(Layer::SubPanel, Newspaper(), 35);
    Mount(Layer::SubPanel, NewsCard(), 40);
    // Mounted apart from the bank window, because `HandOverLoan` keeps the coins going for 3
    // seconds while the window is hidden after 0.5.
    Mount(Layer::Effects, CoinFountain(1500).Into(The<InfoPanel>().vfx_Coins[InfoPanel::loanEffect]));
}

}  // namespace wm
