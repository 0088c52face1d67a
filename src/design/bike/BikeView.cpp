/*
 * Draws a bike as stacked layers of pictures and labels, placed by tables in art coordinates. The
 * constructor builds the layers and keeps pointers to their images; after that, the setters change
 * look_ and call Redraw, which derives all pictures, colours and positions from it again. Whether
 * a layer is shown is not part of the look, and SetLook shows them all. CurrentBike and
 * PresentationBike make views that copy the workshop bike's look each time they are shown.
 */
#include "design/bike/BikeView.h"

#include <fmt/format.h>

#include <cmath>

#include "design/workshop/OpenCloseNewBikePanel.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace wm {
namespace {

// Places are in the art's own coordinates (tools/art/design/geometry.py): y grows downward and angles run clockwise.
constexpr Vec2 sheetCentre{500, 290};
constexpr Vec2 rearAxle{215, 397}, frontAxle{785, 397};

struct Mount {
    Vec2 centre;
    Vec2 size;
    float angle = 0;
};

// Turns a corner and a size into a centre: the frame's 20, 90, 740, 420 gives the centre 390, 300.
constexpr Mount Cropped(float x, float y, float width, float height) {
    return {{x + width / 2, y + height / 2}, {width, height}};
}

constexpr Mount frameMount = Cropped(20, 90, 740, 420), cablesMount = Cropped(660, 70, 100, 310);
// Indexed by tab, with one image per mount, all showing the group's one picture. Wheels and brakes
// therefore have two, the rear brake smaller and turned by 140 degrees.
const std::vector<Mount> accessoryMounts[groupCount] = {
    {{rearAxle, {364, 364}}, {frontAxle, {364, 364}}},
    {Cropped(620, 80, 330, 350)},
    {Cropped(530, -20, 290, 210)},
    {{rearAxle, {136, 136}, 140}, {frontAxle, {160, 160}}},
    {Cropped(220, -10, 230, 220)},
    {Cropped(140, 325, 355, 200)},
    {Cropped(378, 364, 170, 130)},
    {Cropped(474, 396, 110, 80)},
};

// A scale of 0.8 makes the 220 by 60 box 176 by 48.
constexpr Mount Sticker(Vec2 centre, float angle, float scale) { return {centre, Vec2{220, 60} * scale, angle}; }

struct ShapeMounts {
    bool hasShock;
    Mount sticker;
    Mount logos[2];  ///< The company's name and the model's.
};

constexpr ShapeMounts shapeMounts[shapeCount] = {
    {false, Sticker({520, 186}, -23.5f, 0.78f), {{{572, 282}, {170, 34}, -50.7f}, {{325, 412}, {110, 20}, 8}}},
    {false, Sticker({598, 250}, -64, 0.72f), {{{404, 294}, {150, 26}, 74}, {{568, 352}, {84, 32}, -64}}},
    {true, Sticker({540, 188}, -26, 0.8f), {{{570, 294}, {170, 36}, -53}, {{325, 399}, {110, 22}, 1}}},
    {true, Sticker({556, 154}, -17, 0.84f), {{{305, 328}, {140, 36}, -26}, {{594, 296}, {120, 28}, -75}}},
    {false, Sticker({520, 196}, -21, 1.05f), {{{587, 318}, {140, 30}, -66}, {{325, 412}, {110, 20}, 8}}},
    {true, Sticker({540, 196}, -30, 0.9f), {{{318, 200}, {130, 32}, 17}, {{328, 389}, {116, 20}, -5}}},
    {true, Sticker({520, 171}, -21, 0.76f), {{{545, 228}, {170, 24}, -24}, {{330, 394}, {110, 18}, -1}}},
    {false, Sticker({290, 228}, 24, 0.84f), {{{578, 212}, {170, 46}, -43}, {{312, 346}, {120, 26}, -27}}},
};

constexpr Color logoEdge = Rgb(0x151D45, 0.7f);

// Moves the origin to the sheet's centre and flips y and the angle, as nodes count y upward and
// turn counter-clockwise: the rear axle at 215, 397 lands at -285, -107.
void Place(Node& node, const Mount& mount) {
    node.SetSize(mount.size);
    node.SetPosition({mount.centre.x - sheetCentre.x, sheetCentre.y - mount.centre.y});
    node.SetRotation(-mount.angle);
}

ViewOf<Image> Mounted(const Mount& mount, std::string_view picture = {}) {
    return Picture(picture).Do([&](Node& node) { Place(node, mount); });
}

ViewOf<BikeView> WorkshopMirror(void (*adjust)(BikeLook&)) {
    auto view = Bike();
    return view.OnShown([bike = view.Get(), adjust] {
        // A copy, so adjust leaves the workshop's own bike as it is. It is read on showing, not on
        // building, and the panel's Instance must exist by then.
        BikeLook look = OpenCloseNewBikePanel::Instance->bike->Look();
        adjust(look);
        bike->SetLook(look);
    });
}

}  // namespace

BikeView::BikeView(const BikeLook& look) {
    using enum BikePartGroup;
    auto shock = Mounted(frameMount);
    // Fetched before the view is moved into the frame's layer.
    shock_ = shock.Get();
    // C++ doesn't fix the order in which these calls run. Each fills just its own Part, and
    // cables_ or logos_, so that doesn't matter; the order of the layers comes from the argument
    // positions.
    Add(ScaledToFit(sheetSize, AccessoryLayer(Wheels), AccessoryLayer(Brakes), AccessoryLayer(Gears),
        AccessoryLayer(Fork), AccessoryLayer(Saddle), AccessoryLayer(Handlebar),
        PaintedLayer(Painted::Frame, std::move(shock)), PaintedLayer(Painted::Sticker), PaintedLayer(Painted::Battery),
        PaintedLayer(Painted::Engine), PaintedLayer(Painted::Logo), AccessoryLayer(Crankset), AccessoryLayer(Pedals))
            .Fill());
    EachFrame([this](float seconds) {
        for (Image* wheel : accessories_[TabOf(Wheels)].images) {
            // fmod keeps the angle small over long runs: -350 less 20 gives -370, which becomes
            // -10.
            wheel->SetRotation(std::fmod(wheel->Rotation() - wheelSpeed_ * seconds, 360.0f));
        }
    });
    // Needs the layer, image and label pointers set by the calls above.
    SetLook(look);
}

View BikeView::AccessoryLayer(BikePartGroup group) {
    Part& part = accessories_[TabOf(group)];
    View layer = Stack().Size(sheetSize);
    part.layer = layer.Get();
    // Added before the handlebar's images and kept out of part.images, since its picture is fixed
    // and Redraw merely shows or hides it.
    if (group == BikePartGroup::Handlebar) cables_ = &layer->Add(Mounted(cablesMount, "design/cables"));
    for (const Mount& mount : accessoryMounts[TabOf(group)]) part.images.push_back(&layer->Add(Mounted(mount)));
    return layer;
}

View BikeView::PaintedLayer(Painted painted, View beneath) {
    Part& part = painted_[static_cast<int>(painted)];
    View layer = Stack(std::move(beneath)).Size(sheetSize);
    part.layer = layer.Get();
    // The logo is two labels and has no image, so Redraw's paint must not be called for it: that
    // takes images.front().
    if (painted == Painted::Logo) {
        for (Label*& logo : logos_) logo = &layer->Add(Text({}, TextStyle().Lettering()));
    } else {
        part.images.push_back(&layer->Add(Mounted(frameMount)));
    }
    return layer;
}

Vec2 BikeView::MeasureContent(float width) {
    const Vec2 given = GetPlacement().size;
    // A set width wins over a set height: 500 gives 500 by 310. With neither, an offered 700 gives
    // 700 by 434, and anything above 1000 stays at full size.
    if (given.x > 0) return sheetSize * (given.x / sheetSize.x);
    if (given.y > 0) return sheetSize * (given.y / sheetSize.y);
    return sheetSize * Clamp01(width / sheetSize.x);
}

void BikeView::SetLook(const BikeLook& look) {
    look_ = look;
    for (const Part& part : accessories_) part.layer->Show();
    for (const Part& part : painted_) part.layer->Show();
    Redraw();
}

void BikeView::SetShape(int shape) {
    look_.shape = shape;
    Redraw();
}

void BikeView::SetAccessory(BikePartGroup group, const std::string& picture) {
    look_.accessories[TabOf(group)] = picture;
    Redraw();
}

void BikeView::SetPaint(Painted part, Color color) {
    look_.ColorOf(part) = color;
    Redraw();
}

void BikeView::SetSticker(int sticker) {
    look_.sticker = sticker;
    Redraw();
}

void BikeView::SetLogo(const std::string& company, const std::string& model) {
    look_.hasLogo = true;
    look_.company = company;
    look_.model = model;
    Redraw();
}

void BikeView::SetLogoFont(int font) {
    look_.font = font;
    Redraw();
}

void BikeView::RemoveLogo() {
    look_.hasLogo = false;
    Redraw();
}

void BikeView::SnapIn(BikePartGroup group) {
    Node& layer = LayerOf(group);
    layer.SetY(26);
    layer.MoveYTo(0, 0.4f).With(Ease::OutBounce);
}

Node& BikeView::LayerOf(BikePartGroup group) const { return *accessories_[TabOf(group)].layer; }

Node& BikeView::LayerOf(Painted part) const { return *painted_[static_cast<int>(part)].layer; }

void BikeView::Redraw() {
    // An unknown shape is drawn as 0, but look_ keeps the number it was given.
    const int shape = look_.shape >= 0 && look_.shape < shapeCount ? look_.shape : 0;
    const ShapeMounts& mounts = shapeMounts[shape];

    for (int tab = 0; tab < groupCount; ++tab) {
        for (Image* image : accessories_[tab].images) image->SetPicture(look_.accessories[tab]);
    }
    cables_->SetVisible(!look_.accessories[TabOf(BikePartGroup::Handlebar)].empty());
    shock_->SetPicture(mounts.hasShock ? fmt::format("design/shock-{}", shape) : "");

    auto paint = [this](Painted part, const std::string& picture) -> Image& {
        Image& image = *painted_[static_cast<int>(part)].images.front();
        image.SetPicture(picture);
        image.SetColor(look_.ColorOf(part));
        return image;
    };
    paint(Painted::Frame, fmt::format("design/frame-{}", shape));
    paint(Painted::Battery, fmt::format("design/shape-{}-battery", shape));
    paint(Painted::Engine, fmt::format("design/shape-{}-engine", shape));
    // Numbers 1 to 32 name a picture; 0 or 33 clears it.
    const bool hasSticker = look_.sticker > 0 && look_.sticker <= stickerCount;
    Place(paint(Painted::Sticker, hasSticker ? fmt::format("design/sticker-{}", look_.sticker) : ""), mounts.sticker);

    for (int index = 0; index < 2; ++index) {
        Label& logo = *logos_[index];
        const Mount& mount = mounts.logos[index];
        logo.SetVisible(look_.hasLogo);
        logo.SetText(index == 0 ? look_.company : look_.model);
        // The lettering follows the shape's box: a height of 34 gives a size of 27.2.
        logo.SetStyle(logo.Style()
                          .Sized(mount.size.y * 0.8f)
                          .Set(LogoFont(look_.font))
                          .In(look_.ColorOf(Painted::Logo))
                          .Outlined(logoEdge));
        Place(logo, mount);
    }
}

ViewOf<BikeView> CurrentBike() {
    return WorkshopMirror([](BikeLook&) {});
}

ViewOf<BikeView> PresentationBike() {
    return WorkshopMirror([](BikeLook& look) {
        // Changes only the copy; the other shapes fall back to the first font.
        if (look.shape != 1) look.font = 0;
    });
}

}  // namespace wm
