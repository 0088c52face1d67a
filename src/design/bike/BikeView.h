#pragma once

#include <array>
#include <vector>

#include "design/bike/BikeLook.h"
#include "platform/ui/View.h"

namespace wm {

/// The one drawing of a bike, seen from its drive side. It fits itself into the room it is given.
///
///     Bike(ShowroomLook(3)).Size(500, 310).Into(history.bike)      history.bike->SetLook(HistoryLook(index));
class BikeView : public Node {
public:
    static constexpr Vec2 sheetSize{1000, 620};  ///< The tyres rest 25 units above its lower edge.

    explicit BikeView(const BikeLook& look = {});

    /// Draws all of it anew and shows every layer.
    void SetLook(const BikeLook& look);
    const BikeLook& Look() const { return look_; }
    /// Turns the wheels for as long as it is shown; 0 stops them.
    void SetWheelSpeed(float degreesPerSecond) { wheelSpeed_ = degreesPerSecond; }

    // Single changes. None of them shows or hides a layer.
    void SetShape(int shape);
    void SetAccessory(BikePartGroup group, const std::string& picture);
    void SetPaint(Painted part, Color color);
    void SetSticker(int sticker);
    void SetLogo(const std::string& company, const std::string& model);
    void SetLogoFont(int font);
    void RemoveLogo();
    /// Drops a group's part into place with a little bounce.
    void SnapIn(BikePartGroup group);

    // The layers, to be shown and hidden.
    Node& LayerOf(BikePartGroup group) const;
    Node& LayerOf(Painted part) const;

private:
    struct Part {
        Node* layer = nullptr;
        std::vector<Image*> images;
    };

    Vec2 MeasureContent(float width) override;
    View AccessoryLayer(BikePartGroup group);
    View PaintedLayer(Painted painted, View beneath = {});
    void Redraw();

    BikeLook look_;
    std::array<Part, groupCount> accessories_;
    std::array<Part, paintCount> painted_;
    Image* shock_ = nullptr;
    Image* cables_ = nullptr;
    std::array<Label*, 2> logos_{};
    float wheelSpeed_ = 0;
};

inline ViewOf<BikeView> Bike(const BikeLook& look = {}) { return New<BikeView>(look); }

/// The bike last put together in the workshop, or being produced again; it is drawn anew each time it is shown.
/// For the share card and the production line.
ViewOf<BikeView> CurrentBike();
/// The same for the prototype's presentation, where only shape 1 wears the logo in the chosen font.
ViewOf<BikeView> PresentationBike();

}  // namespace wm
