/*
 * Builds the window where players leaf through their pictures, and the card and button for sharing
 * a picture of the current bike. Widgets that change later are stored in ScreeshotPreview and
 * ShareOnSocialMedia, and button presses go to those two or to ShareScreen and ShareImage. The
 * window and the card start hidden, and the card fills in its names and size each time it is
 * shown.
 */
#include "core/record/SaveData.h"
#include "core/text/BikeName.h"
#include "design/bike/BikeView.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Scene.h"
#include "rewards/gallery/PictureSharer.h"
#include "rewards/gallery/ScreeshotPreview.h"
#include "rewards/gallery/ShareOnSocialMedia.h"
#include "rewards/screens/RewardsScreens.h"
#include "rewards/screens/RewardsViews.h"

namespace wm {
namespace {

View Album(ScreeshotPreview& gallery) {
    View photograph = Panel({.color = theme::navy, .bottom = theme::ink, .radius = theme::radius},
        Picture("icons/camera").Size(160).Faded(0.25f),
        Picture().Named("picture").Fill().Margin(theme::smallGap).Into(gallery.listBgImage),
        kit::RoundButton("previous", "icons/back", theme::blue, [&] { gallery.PreviousPicture(); })
            .Anchor(anchor::left, {theme::gap, 0})
            .Into(gallery.left_btn),
        kit::RoundButton("next", "icons/next", theme::blue, [&] { gallery.NextPicture(); })
            .Anchor(anchor::right, {-theme::gap, 0})
            .Into(gallery.right_btn));
    View facts = kit::Card(
        Column({.gap = theme::smallGap}, Text(Into(gallery.position_txt), text::value.Sized(52)).Named("position"),
            kit::Divider(), kit::Showcase(theme::teal, Picture("rewards/fleet")).Grow(),
            Text(Into(gallery.unsoldBike_txt), text::body).Named("unsold")));
    // The handlers capture these references by reference, which binds them to the objects
    // themselves, so they stay usable after the function returns. A local value captured that way
    // would be gone by the time of the press.
    auto& screen = The<ShareScreen>();
    auto& poster = The<ShareImage>();
    return Row({.gap = theme::gap, .align = Align::Stretch}, photograph.Grow(),
        Column({.gap = theme::gap}, facts.Grow(),
            kit::TextButton("share", Phrase("Gallery_Share"), [&] { screen.OnShareButtonClick(); },
                {.icon = "icons/share", .textSize = 34}),
            kit::TextButton("poster", Phrase("Gallery_Poster"), [&] { poster.OnShareButtonClick(); },
                {.ramp = theme::blue, .icon = "icons/horn", .textSize = 30}))
            .Width(380));
}

View EmptyAlbum() {
    return kit::Showcase(theme::blue,
        Column({.gap = theme::gap, .padding = theme::largeGap}, Picture("rewards/album").Grow().Animated(kit::Bob{}),
            Text(Phrase("Gallery_Empty"), text::title), Text(Phrase("Gallery_HowTo"), text::bodyOnDark.Sized(36))));
}

}  // namespace

View GalleryWindow() {
    auto& gallery = The<ScreeshotPreview>();
    return kit::Modal("gallery", Phrase("Gallery_Title"),
        {.icon = "icons/gallery", .onClose = [&] { gallery.Close(); }},
        Stack(Album(gallery).Fill().Hidden().Into(gallery.album),
            EmptyAlbum().Named("empty").Fill().Hidden().Into(gallery.emptyNote)))
        .Hidden()
        .Into(gallery.panel)
        .Carry(gallery);
}

ViewOf<Button> ShareCardButton() {
    auto& share = The<ShareOnSocialMedia>();
    // The amount is turned into text once, here; a later change of shareReward does not reach the
    // pill.
    View reward =
        kit::Pill("+$" + Compact(share.shareReward), theme::volt).Floating().Anchor(anchor::topRight, {12, 24});
    return kit::TextButton("share-card", Phrase("Gallery_Share"), [&] { share.ShareScore(); },
        {.ramp = theme::violet, .icon = "icons/share"})
        .With(reward.Into(share.dataInfo))
        .Into(share.preShare_Panel);
}

View ShareCard() {
    // Positions and sizes on the card are in units of this sheet, which is scaled to the height of
    // the canvas when shown. On a canvas 1200 high it becomes 1600 by 1200.
    constexpr Vec2 sheet{1440, 1080};
    auto& share = The<ShareOnSocialMedia>();
    auto model = Text("", text::title.Sized(84)).Width(1300).At(0, 440);
    auto company = Text("", text::title.Sized(44).In(theme::volt.light)).Width(1300).At(0, 360);
    // The names are written on each showing, since they may differ from the last time. The plain
    // pointers are taken before the views are moved into the card, which owns the labels from then
    // on.
    const auto sign = [model = model.Get(), company = company.Get()] {
        model->SetText(*BikeName::bikeName);
        company->SetText(Record().savedCompanyName.Text());
    };
    View card = ScaledToFit(sheet, kit::Rays(color::white.WithAlpha(0.2f), 1500),
        Picture("design/podium").Width(1200).At(0, -330), CurrentBike().Size(1000, 620).At(0, -20), std::move(model),
        std::move(company), Picture("core/logo").Width(400).Anchor(anchor::bottomLeft, {40, 24}).Into(share.ebikeLogo),
        Text(Into(share.dateText), text::valueOnDark.Sized(40)).Anchor(anchor::bottomRight, {-48, 44}));
    // The picture is cut from the right edge of the screen, at its full height.
    const auto fit = [card = card.Get(), sheet] { card->SetSize(sheet * (Scene::Current().CanvasSize().y / sheet.y)); };
    return Screen("bike-card", Backdrop("design/backdrop"), card.Anchor(anchor::right).OnShown(fit))
        .OnShown(sign)
        .Hidden()
        .Into(share.share_Panel);
}

}  // namespace wm
