/*
 * Builds the window where contracts with partners are read, signed and broken off. Tiles on the
 * left pass the chosen partner to ContractManager; the card on the right shows that partner's
 * terms. Part of the card is filled through fields of ContractManager, while icons, marks and the
 * capital bind themselves to onCardFilled and refresh when it reports a partner. The line at the
 * foot of the card holds the notes, timers and buttons for every state of a contract, all hidden
 * at first.
 */
#include "core/record/SaveDataFamilies.h"
#include "core/sound/SoundManager.h"
#include "core/timers/TimerCooldown.h"
#include "design/parts/PartCatalogue.h"
#include "office/finance/InfoButtonsManager.h"
#include "platform/formats/Numbers.h"
#include "sales/contracts/ConractUpdater.h"
#include "sales/contracts/ContractManager.h"
#include "sales/price/Pricing.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

// The partner number indexes the table of partners as well as the dots, ticks and toggles in
// ContractManager. The player's own fleet has a number too, but takes its name from a phrase
// instead of the table.
View PartnerTile(ContractManager& contracts, int partner, const std::shared_ptr<ToggleGroup>& group) {
    const bool isOwn = partner == ownSharingPartner;
    const Words name = isOwn ? Words(Phrase("Sales_OwnFleet")) : Words(std::string(partners[partner].name));
    // Sets both looks in full, so a tile that loses the selection goes back to no border and a
    // white face.
    const auto highlight = [](Box& face, ControlState state) {
        face.Style().border = state.selected ? 7.0f : 0.0f;
        face.Style().bottom = state.selected ? Mix(theme::volt.light, color::white, 0.5f) : color::white;
    };
    const BoxStyle face{.radius = theme::radius, .borderColor = theme::volt.base, .lip = 8, .lipColor = theme::tan};
    const BoxStyle dot{.radius = theme::pill, .gloss = true};
    // The callback ignores whether the toggle went on or off and passes on only the partner. The
    // finished toggle is stored with ContractManager and ConractUpdater alike.
    return Switchable(
        "partner-" + std::to_string(partner), group, [&contracts, partner](bool) { contracts.Select(partner); },
        Panel(face,
            Column({.gap = 3, .padding = {9, 12}}, Picture(PartnerLogo(partner)).Height(96),
                Text(name, text::value.Sized(30)))
                .Fill())
            .Fill()
            .Styled(highlight),
        Panel(dot).Size(30).Anchor(anchor::topRight, {-14, -14}).Hidden().Into(contracts.redDot_img[partner]),
        kit::TickMark().Hidden().Into(contracts.checkOn_img[partner]))
        .Into(contracts.toggles[partner])
        .Into(The<ConractUpdater>().toggles);
}

/// Tells at a glance whether the company meets one of the shown partner's demands.
View MetMark(ContractManager& contracts, const std::function<bool(const Partner&)>& isMet) {
    auto mark = Picture().Size(48);
    // Has no picture until the first partner is reported. Both picture and colour are set in
    // either case, so nothing of the last partner's result remains.
    contracts.onCardFilled.Bind([isMet, mark = mark.Get()](int partner) {
        const bool met = isMet(partners[partner]);
        mark->SetPicture(met ? "sales/mark-match" : "sales/mark-mismatch");
        mark->SetColor(met ? incomeGreen : lossRed);
    });
    return mark;
}

// Leaving out `mark` gives a plain line, as for batch size and price, which are not checked
// against the company.
View Term(View icon, const Phrase& caption, ViewOf<Label> value, View mark = {}) {
    return Row({.gap = theme::smallGap}, CaptionedValue(std::move(icon), caption, std::move(value), false).Grow(),
        std::move(mark));
}

ViewOf<Label> TermText(std::string name, int lines = 1) {
    return Text("", text::value.Sized(30).Left().Lines(lines)).Named(std::move(name));
}

// Has two sources: the tier's name comes through the ContractManager field, the icon and the mark
// from onCardFilled. `part` picks the entry in the partner's tiers and the kind whose research is
// checked, so the part constants and both arrays must agree.
View PartTerm(ContractManager& contracts, int part, std::string name, Field<Label>& value) {
    auto icon = Picture().Size(72);
    contracts.onCardFilled.Bind(
        [part, icon = icon.Get()](int partner) { icon->SetPicture(PartIcon(part, partners[partner].tiers[part])); });
    // A part's name may take two lines: "Aluminium-Air Battery" is as long as any.
    return Term(std::move(icon), PartCaption(part), TermText(std::move(name), 2).Into(value),
        MetMark(
            contracts, [part](const Partner& terms) { return IsResearched(tieredKinds[part], terms.tiers[part]); }));
}

View Terms(ContractManager& contracts) {
    // Needs no field in ContractManager, as the handler below writes the amount itself.
    auto capital = TermText("capital");
    contracts.onCardFilled.Bind(
        [capital = capital.Get()](int partner) { capital->SetText(Dollars(partners[partner].coinsToSign)); });
    const auto tile = [](const char* icon, const Ramp& ramp) { return kit::IconTile(icon, ramp, 66); };
    // Takes any number of lines and sets them in one sunken column.
    const auto list = [](auto... terms) {
        return kit::Well(Column({.gap = 18}, std::move(terms)...).Fill(), theme::cream, 15);
    };
    // Owning exactly the capital asked for counts as enough: with 5000 needed, 5000 passes and
    // 4999 does not.
    return Row({.gap = 15},
        list(PartTerm(contracts, framePart, "frame", contracts.frames),
            PartTerm(contracts, batteryPart, "battery", contracts.batterys),
            PartTerm(contracts, enginePart, "engine", contracts.engines))
            .Grow(1.14f),
        list(Term(tile("icons/bike", theme::blue), Phrase("Sales_BatchSize"),
                 TermText("quantity").Into(contracts.quantity)),
            Term(
                tile("icons/coin", theme::teal), Phrase("Sales_PricePerBike"), TermText("price").Into(contracts.price)),
            Term(tile("icons/bank", theme::violet), Phrase("Sales_CapitalNeeded"), std::move(capital),
                MetMark(contracts, [](const Partner& terms) { return Record().coinsCost >= terms.coinsToSign; })))
            .Grow());
}

// Every partner gets a timer of its own, so several can rest at once. The view carries the timer,
// and ContractManager keeps a pointer to it as well as the row that shows it.
View Countdown(ContractManager& contracts, int partner) {
    auto& timer = Make<TimerCooldown>(partner);
    contracts._sellTimers[partner] = &timer;
    return Row({.gap = 18}, Text("", text::value.Sized(44)).Named("time").Width(220).Into(timer.timeText),
        kit::TextButton("speed-up", Phrase("Progress_SpeedUp"), [&timer] { timer.SpeedUpTimeAds(); },
            {.ramp = theme::violet, .textSize = 32})
            .Width(260))
        .Named("rest")
        .Hidden()
        .Carry(timer)
        .Into(contracts.timers[partner]);
}

View Status(ContractManager& contracts) {
    // Makes one hidden message. Its field lets ContractManager show it when the contract is in the
    // matching state.
    const auto note = [](std::string name, const Phrase& words, Color color, Field<Node>& field) {
        return Text(words, text::body.Sized(30).Left().In(color)).Named(std::move(name)).Grow().Hidden().Into(field);
    };
    const auto refuse = [&] {
        SoundManager::PlaySound(Sound::ButtonClick);
        contracts.RefuseContract();
    };
    auto running = note("running", Phrase("Sales_ContractRunning"), theme::blue.lip, contracts.contractInProgress_txt);
    // Rewrites the whole note on each showing, since the penalty follows the money the company has
    // at that moment. The first line is repeated because setting the markup replaces the old text.
    const auto quotePenalty = [running = running.Get()] {
        running->SetMarkup(
            Phrase("Sales_ContractRunning").Markup() + "\n<color=#B02A48>" + PenaltyNotice().Markup() + "</color>");
    };
    // The children share one row and grow to fill it, so it is laid out for only a few being
    // visible together. With every one of them hidden, the row starts out blank.
    return Row({.gap = 18}, Picture("icons/lock").Size(84).Hidden().Into(contracts.lock_img),
        note("barred", Phrase("Sales_CannotSign"), theme::coral.lip, contracts.warningText),
        note("busy", Phrase("Sales_OtherContract"), theme::slate, contracts.contractNotFinished_txt),
        running.OnShown(quotePenalty),
        note("delivered", Phrase("Sales_ContractResting"), theme::teal.lip, contracts.contractFinishText),
        Each(partnerCount, [&](int partner) { return Countdown(contracts, partner); }),
        kit::TextButton("accept", Phrase("Sales_Sign"), [&] { contracts.AcceptContract(); }, {.icon = "icons/pencil"})
            .Grow()
            .Hidden()
            .Into(contracts.applyBtn),
        kit::DangerButton("refuse", Phrase("Sales_BreakContract"), refuse).Hidden().Into(contracts.cancelBtn))
        .Height(130);
}

// Floats over the card's corner, so it takes no space from the column it is listed in.
View Stamp(ContractManager& contracts) {
    View stamp = Picture("sales/stamp").Size(170).Rotated(14).Floating().Anchor(anchor::topRight, {-10, 6});
    return stamp
        .OnShown([stamp = stamp.Get()] {
            // The size is set before the move starts, so each showing begins at 2.2 and shrinks to
            // 1, like a stamp coming down. Without this line a second showing would start at 1 and
            // not move.
            stamp->SetScale(2.2f);
            stamp->ScaleTo(1, 0.15f).With(Ease::InQuad);
        })
        .Hidden()
        .Into(contracts.stamp);
}

View TermsCard(ContractManager& contracts) {
    // The heading keeps a margin of 170, the width of the stamp, so that a long title does not run
    // beneath it.
    View heading = Row({.gap = theme::gap}, Picture().Size(132).Into(contracts.logoSprite),
        Column({}, Text(Phrase("Sales_SupplyContract"), text::caption.Sized(30).Left().Lines(1)),
            Text("", text::value.Sized(56).Left()).Named("title").Into(contracts.title))
            .Grow()
            .Margin({0, 0, 170, 0})
            .Into(contracts.textPanel));
    // With the card at cardShownY the two offsets cancel out and it fills the window. At cardAwayY
    // it is off by the difference between the heights, and clipping cuts what lies outside.
    View card = kit::Card(
        Column({.justify = Align::Stretch}, std::move(heading), Terms(contracts), Status(contracts), Stamp(contracts)),
        30);
    // The card is slid between two fixed heights; its holder makes the upper one the middle of the window.
    return Stack(Stack(card.Named("card").Fill().At(0, ContractManager::cardAwayY).Into(contracts.descriptionPanels))
                     .Fill()
                     .At(0, -ContractManager::cardShownY))
        .Clipped();
}

}  // namespace

// Reads the money at the time of the call, so a text made from it goes stale when the money
// changes. The checklist and the running note both ask again whenever they are shown.
Phrase PenaltyNotice() { return Phrase("Sales_Penalty").With("coins", Dollars(ContractPenalty(Record().coinsCost))); }

View ContractScreen() {
    auto& contracts = The<ContractManager>();
    // Adds the logos in partner order, so that in a list that starts empty the index is the
    // partner number.
    for (int partner = 0; partner < partnerCount; ++partner) contracts.logoTextures.push_back(PartnerLogo(partner));
    // One group for all the tiles ties their toggles together as a single choice.
    const auto group = std::make_shared<ToggleGroup>();
    // Filled while the window below is built, so it can be read only after that, when it is passed
    // on as exitBtn.
    Ref<Button> close;
    View screen = kit::Modal("contracts", Phrase("Sales_Contracts"),
        {.icon = "icons/contract",
            .size = {1820, 924},
            .onClose = [&] { contracts.Exit(); },
            .closeButton = Into(close)},
        Row({.gap = theme::gap, .align = Align::Stretch},
            Grid({.columns = 3, .gap = 15},
                Each(partnerCount, [&](int partner) { return PartnerTile(contracts, partner, group); }),
                Picture("sales/handshake").Fill())
                .Width(600),
            Panel({.color = theme::sand, .radius = theme::radius}, Picture("sales/handshake").Size(420).Faded(0.35f),
                TermsCard(contracts).Fill())
                .Grow()));
    contracts.exitBtn = close.Get();
    // Starts at scale 0 as well as hidden, so showing it is not enough: it must also be scaled up.
    // The window carries ConractUpdater along with it.
    return screen.Scaled(0).Hidden().Carry(The<ConractUpdater>()).Into(The<InfoButtonsManager>().contractSharingPanel);
}

}  // namespace wm
