/*
 * Builds the review screen: four reviewer cards in two side columns and, between them, the bike
 * above a place shared by the fast-forward button and the overall result. One index ties a card to
 * its reviewer, its resting place, its slot in the office's feedBacks and its widgets in
 * RatingSystem, so these arrays must keep the same order. The cards are built off their places and
 * the office slides them in; showing the screen first calls ClearCards. The continue button on the
 * overall card ends the review.
 */
#include "core/record/SaveData.h"
#include "office/hub/ReviewCardPlaces.h"
#include "office/hub/UIManager.h"
#include "sales/rating/Rating.h"
#include "sales/rating/RatingSystem.h"
#include "sales/screens/SalesViews.h"

namespace wm {
namespace {

constexpr Vec2 cardSize{600, 380};
// The overall card takes the index after the last subject, so feedBacks and reviewCardPlaces need
// subjectCount + 1 entries.
constexpr int overallCard = subjectCount;

struct Reviewer {
    const char* name;
    const char* outletKey;
    Ramp ramp;
};

// Looked up by subject, so the order must follow the part constants and priceSubject. An entry
// left out at the end would compile and hold null names.
constexpr Reviewer reviewers[subjectCount] = {
    {"frame", "Sales_FrameOutlet", theme::blue},
    {"battery", "Sales_BatteryOutlet", theme::teal},
    {"engine", "Sales_EngineOutlet", theme::coral},
    {"price", "Sales_PriceOutlet", theme::violet},
};

/// Lets the office slide a card: at its revealed x it sits where the layout puts the result.
View Sliding(int index, View card) {
    // The wrapper cancels the revealed offset. With revealed at 300 and away at 900, the card
    // starts 600 units off its place, and once the office has moved it to x = 300 the sum is 0.
    const ReviewCardPlace& place = reviewCardPlaces[index];
    return Stack(card.At(place.away, 0).Into(The<UIManager>().feedBacks[index])).At(-place.revealed, 0);
}

View ReviewCard(RatingSystem& rating, int subject, Field<Label>& verdict) {
    const Reviewer& reviewer = reviewers[subject];
    // PartCaption covers just the rated parts and throws for an index outside them, so the price
    // has to be caught here.
    const Phrase topic = subject == priceSubject ? Phrase("Common_Price") : PartCaption(subject);
    View portrait = Picture("sales/reviewer-" + std::to_string(subject)).Size(150);
    View score = Stack(Picture("sales/rosette").Fill(),
        Text("0", text::value.Sized(56).In(theme::cocoa)).Named("score").At(0, 12).Into(rating.amountTxt[subject]))
                     .Size(130, 150);
    return Sliding(subject,
        kit::Sheet(
            Column({.gap = 15},
                Row({.gap = 18}, std::move(portrait),
                    Column({.gap = 6}, Text(topic, text::heading.Left().Lines(1).In(reviewer.ramp.lip)),
                        Text(Phrase(reviewer.outletKey), text::caption.Sized(30).Left().Lines(2)),
                        kit::Bar(reviewer.ramp, theme::sand).Into(rating.ratingFillImg[subject]))
                        .Grow(),
                    std::move(score)),
                kit::Well(Text("", text::body.Sized(30)).Named("verdict").Fill().Into(verdict), color::white).Grow()),
            theme::gap)
            .Named(reviewer.name)
            .Size(cardSize));
}

View OverallCard(RatingSystem& rating) {
    // The review is closed before the next message is opened.
    const auto goOn = [&] {
        rating.CloseReview();
        UIManager::Instance->MessageBeforCopiesAmountOn();
    };
    Ref<Graphic> stars;
    // Stars fills the reference while it builds, so this must come before the lambda below, which
    // copies it; the other way round it would copy an empty reference.
    View starRow = Stars(300, Into(stars));
    const auto lightStars = [stars] {
        // A rank of 7 fills 0.7 of the stars. Without the cast, the integer division would give 0
        // for any rank from 0 to 9.
        const float share = static_cast<float>(Record().rankIndex) / 10;
        stars->TweenValue(0, share, 0.9f, [stars](float fill) { stars->SetFill(fill); }).With(Ease::OutCubic);
    };
    const ParticleStyle applause{.pictures = {"icons/gold-star"},
        .burst = 26,
        .life = {0.9f, 1.5f},
        .speed = {450, 900},
        .angle = {40, 140},
        .size = {26, 58},
        .spin = {-200, 200},
        .gravity = {0, -1100}};
    // This one node is held twice: Sliding gives it to feedBacks for its position, and
    // averageRating serves for its visibility. The stars light up when it is shown, not when the
    // screen opens.
    return Sliding(overallCard,
        Stack(New<Emitter>(applause).Floating(),
            kit::Glass(Column({.gap = 12}, Text(Phrase("Sales_OverallRating"), text::captionOnDark.Sized(30).Lines(1)),
                           Row({.justify = Align::Stretch}, std::move(starRow),
                               Text("", text::valueOnDark.Sized(72).In(theme::volt.light))
                                   .Named("score")
                                   .Into(rating.averageAmountTxt)),
                           kit::PrimaryButton("continue", Phrase("Common_Continue"), goOn)))
                .Width(590))
            .Named("overall")
            .OnShown(lightStars)
            .Hidden()
            .Into(rating.averageRating));
}

View Stage(RatingSystem& rating) {
    auto& office = The<UIManager>();
    auto fast = kit::TextButton("fast", Phrase("Sales_FastReview"), [&] { office.StartReviewFast(); },
        {.ramp = theme::blue, .icon = "core/fast-forward"})
                    .Into(office.fastReview_Btn);
    // Decides the button's visibility anew on each update, overriding what others set. It reads
    // averageRating, which OverallCard fills while the stage is being built, before any update
    // runs.
    const auto giveWay = [&rating, fast = fast.Get()](
                             Node&, float) { fast->SetVisible(!rating.averageRating->IsVisible()); };
    // Two cards and the gap between them, 2 * 380 + gap, so the stage is as tall as the columns
    // beside it. The lower place takes 320 and the bike gets the rest.
    return Column({}, OnTurntable(CurrentBike()).Grow(),
        Stack(std::move(fast), OverallCard(rating)).Height(320).Animated(giveWay))
        .Height(2 * cardSize.y + theme::gap)
        .Grow();
}

}  // namespace

View ReviewScreen() {
    auto& rating = The<RatingSystem>();
    const LineStyle side{.gap = theme::gap};
    // The cards come in from the side on which they rest.
    return kit::FullScreen("review", "sales/press-stage",
        Column({.padding = {theme::largeGap, theme::gap}},
            Text("", text::title.Sized(64)).Named("title").Into(rating.reviewText), Spacer(3),
            Row({.gap = theme::gap},
                Column(side, ReviewCard(rating, framePart, rating.reviewFrameText),
                    ReviewCard(rating, priceSubject, rating.reviewPriceText)),
                Stage(rating),
                Column(side, ReviewCard(rating, batteryPart, rating.reviewBatteryText),
                    ReviewCard(rating, enginePart, rating.reviewEngineText))),
            Spacer()))
        .OnShown([&] { rating.ClearCards(); })
        .Hidden()
        .Into(The<UIManager>().review_Panel);
}

}  // namespace wm
