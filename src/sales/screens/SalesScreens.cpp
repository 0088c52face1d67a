/*
 * Holds the pieces that the sales screens share, such as the turntable, the stars and the part
 * captions, and puts the finished screens in their places. BuildSalesScreens dereferences the
 * office's mainMenuCanvas, so the office must have been built before it is called.
 */
#include "sales/screens/SalesScreens.h"

#include "design/parts/PartCatalogue.h"
#include "office/hub/UIManager.h"
#include "sales/history/DrawMyBike.h"
#include "sales/screens/SalesViews.h"

namespace wm {

View OnTurntable(ViewOf<BikeView> bike) {
    const ParticleStyle twinkles{.pictures = {"core/fx-sparkle"},
        .rate = 2.5f,
        .life = {0.7f, 1.1f},
        .speed = {0, 20},
        .size = {40, 84},
        .spin = {-60, 60},
        .area = {860, 460},
        .fadeIn = 0.4f,
        .fadeOut = 0.5f};
    // Everything is placed on a fixed sheet of 1100 by 740 and scaled as one, so bike and
    // turntable stay aligned at any size.
    return ScaledToFit({1100, 740}, kit::Glow(color::white.WithAlpha(0.3f), {1200, 760}).At(0, 20),
        Picture("sales/turntable").Size(1100, 200).At(0, -262), Stack(bike.Size(BikeView::sheetSize)).At(0, 50),
        New<Emitter>(twinkles).At(0, 50));
}

View Stars(float width, Slot<Graphic> fill) {
    // A dark set lies below a bright one of equal width, and only the bright one is handed out for
    // filling. The slot is called during the build, so the caller can use the pointer as soon as
    // this returns.
    return Stack(Picture("sales/stars", {.tint = theme::night.WithAlpha(0.45f)}).Width(width),
        Picture("sales/stars").Width(width).Do([&](Image& stars) { fill(&stars); }));
}

Phrase PartCaption(int part) {
    // The order must match the part constants, which serve as indices.
    const std::array<Phrase, ratedPartCount> captions{
        Phrase("Sales_Frame"), Phrase("Sales_Battery"), Phrase("Sales_Engine")};
    return captions.at(part);
}

std::string PartIcon(int part, int tier) { return PartPicture(tieredKinds[part], tier); }

View CaptionedValue(View icon, const Words& caption, View value, bool onDark) {
    const TextStyle style = onDark ? text::captionOnDark : text::caption;
    return Row({.gap = 18}, std::move(icon), Column({}, Text(caption, style.Left().Lines(1)), std::move(value)).Grow());
}

void BuildSalesScreens() {
    The<DrawMyBike>();
    The<UIManager>().mainMenuCanvas->Add(SaleFigures());
    Mount(Layer::Office, SpeedUpOffer(), 20);
    Mount(Layer::Screen, ReviewScreen());
    Mount(Layer::Screen, BatchScreen());
    Mount(Layer::Screen, HistoryScreen());
    Mount(Layer::Panel, CampaignPanel());
    Mount(Layer::Panel, WorthPanel());
    Mount(Layer::SubPanel, ContractScreen(), 5);
    Mount(Layer::Toast, DeliveryNotice());
}

}  // namespace wm
