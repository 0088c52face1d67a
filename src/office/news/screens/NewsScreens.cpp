/*
 * Builds the views of the news feed and binds their parts to the fields through which `News` and
 * `Dialogues` drive them. The card and the newspaper start hidden with empty or provisional
 * content, which `News` fills when it tells a story; their buttons call back into `News` to close
 * them. The insurance mark is shown and put away by its scale alone.
 */
#include "office/news/screens/NewsScreens.h"

#include "kit/Kit.h"
#include "office/hub/UIManager.h"
#include "office/hub/screens/OfficeSlots.h"
#include "office/news/News.h"
#include "office/secretary/Dialogues.h"

namespace wm {
namespace {

View Rule(float thickness) { return Panel({.color = theme::ink}).Height(thickness); }

/// The other columns of the page, too small to read.
View FinePrint(int columns) {
    constexpr int lines = 4;
    return Row({.gap = theme::largeGap}, Each(columns, [](int column) {
        return Column({.gap = 11}, Each(lines, [column](int line) {
            // Only the last of the four lines falls short, like the end of a paragraph. Columns 0
            // to 3 lose 60, 110, 160 and 60, so neighbours end at different lengths.
            const float shortfall = line == lines - 1 ? 60.0f + 50.0f * static_cast<float>(column % 3) : 0;
            return Panel({.color = line == 0 ? theme::slate : theme::tan, .radius = theme::pill})
                .Height(line == 0 ? 14 : 8)
                .Margin({0, 0, shortfall, 0});
        })).Grow();
    }));
}

}  // namespace

// Starts both hidden and at scale 0, because `News::NewsBlockOn` shows the node and then scales it
// in. The offset keeps it below the top bar and the ticker.
View NewsCard() {
    auto& news = The<News>();
    return kit::Sheet(Row({.gap = theme::gap, .align = Align::Stretch}, Picture().Size(272, 204).Into(news.iconSprite),
                          Column({.gap = 4},
                              Text(Into(news.headText), text::heading.Sized(34).In(theme::violet.base).Left().Lines(1))
                                  .Named("header"),
                              Text(Into(news.newsText), text::body.Sized(36).Left()).Named("text").Grow())
                              .Grow()),
        {18, 18, 54, 18})
        .With(kit::CloseButton([&] { news.NewsBlockOff(); }).Pin(anchor::topRight, anchor::centre, {36, 0}).Floating())
        .Named("news-card")
        .Size(1120, 252)
        .Anchor(anchor::top, {0, -(theme::topBarHeight + theme::tickerHeight + theme::largeGap)})
        .Scaled(0)
        .Hidden()
        .Into(news.newsBlock);
}

// The finished screen goes into two fields, one in `News` and one in `UIManager`, so both classes
// work on the same node. `News::CloseNewsPanel` hides it through the first.
View Newspaper() {
    auto& news = The<News>();
    // `news` is itself a reference, so the handler reaches the component and can run after this
    // function has returned. A plain local captured this way would be gone by then.
    auto close = [&] { news.CloseNewsPanel(); };
    View masthead = Row({.gap = theme::gap}, kit::IconTile("icons/news", theme::violet, 96),
        Text(Phrase("Newspaper_Title"), text::heading.Sized(88).Left().Lines(1)).Grow(),
        kit::Pill(Phrase("Newspaper_Edition"), theme::coral, 32));
    // The world picture only fills the place until `News::TellBigStory` sets the story's own.
    View story = Row({.gap = theme::largeGap, .align = Align::Stretch},
        Picture("news/world").Width(600).Into(news.iconNewsPanelSprite),
        Column({.gap = theme::gap},
            Text(Into(news.newsMainText), text::body.Sized(36).Set(Font::Regular).Aligned(anchor::topLeft))
                .Named("text")
                .Grow(),
            kit::PrimaryButton("close", Phrase("Common_Continue"), close))
            .Grow());
    View page = kit::Sheet(Column({.gap = theme::smallGap}, masthead, Rule(8), Rule(2), story.Grow().Margin({0, 12}),
                               Rule(2), FinePrint(4)),
        {54, theme::largeGap})
                    .Size(1500, 840)
                    .At(0, -theme::topBarHeight / 2);

    // It spins in, hot off the press.
    return Screen("newspaper", kit::Scrim(), page.OnShown([page = page.Get()] {
        // The start values are set each time the page is shown and before the animations begin, so
        // a second showing spins in as the first did. 540 degrees is one and a half turns, ending
        // upright at 0.
        page->SetScale(0);
        page->SetRotation(540);
        page->ScaleTo(1, 0.7f).With(Ease::OutCubic);
        page->RotateTo(0, 0.7f).With(Ease::OutCubic);
    }))
        .Hidden()
        .Into(news.news_Panel, The<UIManager>().news_Panel);
}

// `Dialogues::MarketNewsOn` resets the scale to 0 for each batch, and `MarketBadNewsOn` raises it
// to 1 when insurance applies. The left offset of 210 + 60 clears the column of office buttons.
View InsuredMark() {
    return Column({.align = Align::Centre}, Picture("office/golden-shield").Size(150, 112).Animated(kit::Pulse{}),
        kit::Pill(Phrase("Newspaper_Insured"), theme::teal))
        .Named("insured")
        .Anchor(anchor::bottomLeft, {officeSideWidth + 60, theme::smallGap})
        .Scaled(0)
        .Into(The<Dialogues>().insurranceProtection_icon);
}

}  // namespace wm
