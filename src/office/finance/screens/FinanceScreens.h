#pragma once

#include "platform/ui/View.h"

namespace wm {

View FinancePanel();
View BalanceDrawer();

View BankPanel();
View LoanBadge();
View RepaymentRefusal();
/// Coins that spring from the middle of whatever it is put in, each time it is shown. It starts hidden.
View CoinFountain(float force);

View InsurancePanel();
View CompaniesPanel();
View ContractHome();

}  // namespace wm
