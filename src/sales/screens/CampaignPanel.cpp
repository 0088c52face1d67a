/*
 * Builds the window in which the player picks and launches a marketing campaign. Each card joins a
 * row of the table here with the terms of the matching run, so that demand and duration on the
 * card are those the sale uses. Buttons, icons and beacons go into fields of MarketingManager,
 * which also supplies the prices and carries out the launch.
 */
#include "office/hub/UIManager.h"
#include "platform/formats/Numbers.h"
#include "sales/run/MarketingManager.h"
#include "sales/run/SaleRules.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

// `name` serves twice, as the name of the card and as the end of its picture's file name.
struct Campaign {
    std::string name;
    const char* titleKey;
    kit::Currency currency;
};

// The position is the campaign number that CampaignRun turns into a run, so papers must stay at 0,
// billboards at 1 and internet at 2.
const Campaign campaigns[campaignCount] = {
    {"papers", "Sales_Campaign_Papers", kit::Currency::Coins},
    {"billboards", "Sales_Campaign_Billboards", kit::Currency::Coins},
    {"internet", "Sales_Campaign_Internet", kit::Currency::Hearts},
};

View CampaignCard(MarketingManager& sale, int index) {
    const Campaign& campaign = campaigns[index];
    const RunKind run = CampaignRun(index);
    // Lays out one line of the card, an icon with a short text beside it.
    const auto fact = [](const char* icon, const Ramp& ramp, const Phrase& words) {
        return Row(
            {.gap = theme::smallGap}, kit::IconTile(icon, ramp, 48), Text(words, text::caption.Left().Lines(1)).Grow());
    };
    // The demand factor is shown as a gain over a normal run: 1.5 for the internet becomes 50
    // percent. The price is read once, while the card is being built.
    return kit::ChoiceCard(campaign.name, {},
        Column({.justify = Align::Stretch},
            Stack(Picture("sales/campaign-" + campaign.name, {.fit = Fit::Stretch}).Fill(),
                kit::Beacon(theme::volt.light).Hidden().Into(sale.bigBtnCircleEffects[index]))
                .Height(260),
            Row({.gap = theme::smallGap}, Picture("sales/megaphone").Size(48).Into(sale.campaignIcons[index]),
                Text(Phrase(campaign.titleKey), text::value.Sized(34).Left()).Grow()),
            fact("icons/chart", theme::teal,
                Phrase("Sales_Demand").With("percent", Grouped(100 * (DemandFactor(run) - 1)))),
            fact("icons/clock", theme::blue, Phrase("Sales_SellsIn").With("seconds", Grouped(RunSeconds(run)))),
            kit::PriceTag(campaign.currency, Grouped(sale.CampaignPrice(index)))))
        .Into(sale.CampaignButton(index));
}

}  // namespace

View CampaignPanel() {
    auto& office = The<UIManager>();
    auto& sale = The<MarketingManager>();
    // Closing goes through UIManager by the name of a click, while launching calls
    // MarketingManager directly.
    return kit::Modal("marketing", Phrase("Sales_Marketing"),
        {.icon = "icons/horn", .ramp = theme::violet, .onClose = [&] { office.MouseClick("MarketingOff"); }},
        Column({.gap = theme::gap},
            Grid({.columns = campaignCount, .gap = 30},
                Each(campaignCount, [&](int index) { return CampaignCard(sale, index); }))
                .Grow(),
            Row({.gap = 30}, kit::TotalRow("left", Phrase("Sales_MoneyLeft"), Into(sale.coinsLeftText)).Grow(),
                kit::PrimaryButton("apply", Phrase("Sales_Launch"), [&] { sale.Apply(); })
                    .Grow()
                    .With(kit::Beacon(theme::volt.base).Hidden().Into(sale.applyBtncircleEffect))
                    .Into(sale.applyBtn))))
        .Hidden()
        .Into(office.marketing_Panel);
}

}  // namespace wm
