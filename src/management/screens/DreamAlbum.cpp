/*
 * Builds the sliding album in which every dream has a photograph, the small ones in a row and the
 * big ones in a grid. It holds no state of its own: whenever a photograph is shown, it reads from
 * the saved family record whether its dream has been lived and sets colour, tilt and marks to
 * match. AchivementSmallDreams receives the panel and the hint, and its methods open and close the
 * album.
 */
#include "core/record/SaveDataFamilies.h"
#include "kit/Kit.h"
#include "management/dreams/AchivementSmallDreams.h"
#include "management/dreams/DreamRules.h"
#include "management/screens/ManagementParts.h"

namespace wm {
namespace {

// Big dreams come first in the numbering and small ones follow: number bigCount is the first small
// dream and reads isSmallDream[0].
bool IsLived(int dream) {
    return dream < dreams::bigCount ? family::isBigDreamBought[dream] : family::isSmallDream[dream - dreams::bigCount];
}

/// In full colour and stuck in askew once the dream has been lived, dim until then.
View Photograph(int dream, float width) {
    auto photo = Picture(dreams::PictureOf(dream)).Size(width, width * 0.75f);
    View tick = kit::TickMark(), lock = kit::LockMark(54);
    // The plain pointers have to be taken here, before the views are moved into the stack.
    const auto refresh = [dream, photo = photo.Get(), tick = tick.Get(), lock = lock.Get()] {
        const bool isLived = IsLived(dream);
        photo->SetColor(isLived ? color::white : Rgb(0x7C86B8));
        // Even numbers lean one way and odd ones the other, so neighbours differ.
        photo->SetRotation(isLived ? (dream % 2 == 0 ? 3.0f : -3.0f) : 0);
        tick->SetVisible(isLived);
        lock->SetVisible(!isLived);
    };
    return Stack(std::move(photo), tick.Named("lived"), lock.Anchor(anchor::bottomRight, {-6, 6}))
        .Named("dream-" + std::to_string(dream))
        .OnShown(refresh);
}

// An index from Each serves directly as a big dream's number, whereas a small one must go through
// dreams::Small.
View BigDream(int dream) {
    return Column({.gap = 3, .align = Align::Centre}, Photograph(dream, 240),
        Text(Phrase(dreams::NameKey(dream)), text::body.Sized(30).Lines(1)));
}

View Heading(const char* key) {
    return Row({.gap = theme::gap}, Text(Phrase(key), text::heading.Sized(30).In(theme::violet.lip)),
        kit::Divider(theme::tan).Grow());
}

}  // namespace

void BuildDreamAlbum() {
    auto& album = The<AchivementSmallDreams>();
    View hint = kit::Pill(Phrase("Dream_AlbumHint"), theme::volt).Animated(kit::Pulse{0.03f});
    View modal = kit::Modal("book", Phrase("Dream_Album"),
        {.icon = "icons/gallery",
            .ramp = theme::violet,
            .onClose = [&] { album.DreamsPanelOff(); },
            .headerExtra = hint.Into(album.circlekDreamTut_effect)},
        Column({.gap = 9}, Heading("Dream_Small"),
            Row({.justify = Align::Stretch},
                Each(dreams::smallCount, [](int index) { return Photograph(dreams::Small(index), 168); })),
            Heading("Dream_Big"), Grid({.columns = 5, .gap = 9}, Each(dreams::bigCount, BigDream)).Grow()));
    // Starts hidden, with the two heights between which the panel slides.
    Mount(Layer::Panel,
        SlidingPanel("album", AchivementSmallDreams::openY, AchivementSmallDreams::closedY, std::move(modal))
            .Hidden()
            .Into(album.dreamPanel));
}

}  // namespace wm
