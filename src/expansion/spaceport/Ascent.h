#pragma once

#include "expansion/rockets/DrawMyRocket.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace wm {

/// The film of a flight: it poses the rocket, the ground and the sky for each moment after lift-off. It decides
/// nothing; RocketLaunch tells it the outcome.
class Ascent : public Component {
public:
    /// The middle of a rocket that stands on the launch table, above the ground.
    static constexpr float standingHeight = 110 + typeLength / 2;

    Field<DrawMyRocket> drawing{"drawing"};
    /// `pad` stands on `ground`, and `rocket` on `pad`.
    Field<Node> ground{"ground"}, pad{"pad"}, rocket{"rocket"};
    Field<Node> space{"space"}, earth{"earth"}, satellite{"satellite"}, upperNozzle{"upperNozzle"};
    Field<Node> boosterFlame{"boosterFlame"}, upperFlame{"upperFlame"}, exhaustTrail{"exhaustTrail"},
        vapourCone{"vapourCone"}, faultSmoke{"faultSmoke"}, stagingPuff{"stagingPuff"};

    /// Stands the rocket on the pad, whole, under a daytime sky.
    void Reset();
    /// A second after the countdown's end.
    void Begin(bool doomed);
    /// Leaves everything where it is.
    void Stop() { phase_ = Phase::Still; }
    /// Brings the view back down to the ground.
    void Descend(float seconds);

    /// How far the view has risen, in canvas units: the clouds pass by it.
    float Climb() const { return climb_; }

private:
    enum class Phase { Still, Soaring, Doomed, Descending };

    void Update(float seconds) override;
    void Soar(float time);
    void Stage(float time);
    void Falter(float time);
    void SetClimb(float climb);
    /// `place` is measured on the screen from where the pad began, however far the ground has dropped.
    void Fly(Vec2 place, float lean, float size);

    Phase phase_ = Phase::Still;
    float time_ = 0;
    float climb_ = 0;
    float descentFrom_ = 0, descentSeconds_ = 1;
};

}  // namespace wm
