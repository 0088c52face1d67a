/*
 * Plays the rocket's flight, good or doomed, and the return of the view to the ground. Update adds
 * the frame's seconds to `time_` and lets the phase choose Soar, Falter or the descent. These work
 * out places, turns and opacities afresh from the time, so frames of uneven length do not add up
 * to an error. `climb_` ties rocket and scenery together: SetClimb must run before Fly, which
 * reads it. The node handles and `drawing` have to be set before Reset or a flight.
 */
#include "expansion/spaceport/Ascent.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace wm {
namespace {

// Seconds after the countdown's end.
constexpr float release = 4, fault = 9, explosion = 14, maxQ = 15, cutOff = 19, separation = 20, orbit = 31, end = 39;

// How far the view has risen.
constexpr float duskFrom = 1800, spaceFrom = 5200, orbitClimb = 8000;

/// 0 before `from`, 1 after `to`.
float Between(float value, float from, float to, Ease ease = Ease::InOutSine) {
    // `from` and `to` must differ, as their distance is the divisor.
    return Eased(ease, Clamp01((value - from) / (to - from)));
}

// The end is left out, so ranges that meet do not overlap: at 23 a span from 20 to 23 is over.
bool During(float time, float from, float to) { return time >= from && time < to; }

}  // namespace

void Ascent::Reset() {
    phase_ = Phase::Still;
    SetClimb(0);
    rocket->SetPosition({0, standingHeight});
    rocket->SetRotation(0);
    rocket->SetScale(1);
    rocket->SetOpacity(1);
    // Time 0 lies before each of the staging events, so this puts booster and nose back and hides
    // puff, upper flame and satellite.
    Stage(0);
    for (const Ref<Node>& effect : {exhaustTrail, vapourCone, faultSmoke}) effect->Hide();
}

void Ascent::Begin(bool doomed) {
    phase_ = doomed ? Phase::Doomed : Phase::Soaring;
    // Starting at 1 means that the release at 4 comes three seconds after this call.
    time_ = 1;
}

void Ascent::Descend(float seconds) {
    phase_ = Phase::Descending;
    time_ = 0;
    descentFrom_ = climb_;
    descentSeconds_ = seconds;
}

void Ascent::Update(float seconds) {
    time_ += seconds;
    switch (phase_) {
        case Phase::Still: break;
        case Phase::Soaring: Soar(time_); break;
        case Phase::Doomed: Falter(time_); break;
        case Phase::Descending:
            SetClimb(descentFrom_ * (1 - Between(time_, 0, descentSeconds_, Ease::OutCubic)));
            // Reset sets the phase to Still, so the descent ends once, with the climb at exactly
            // 0.
            if (time_ >= descentSeconds_) Reset();
            break;
    }
}

void Ascent::Soar(float time) {
    // The power holds the climb back at first: at 15.25 seconds, halfway, it is 0.38 of 8000, or
    // about 3030, instead of 4000.
    SetClimb(orbitClimb * std::pow(Between(time, 6.5f, 24), 1.4f));
    // Each term moves from 0 to its full amount and then stays, so they add up: from 26 seconds on
    // the rise rests at 190 - 120 + 50 = 120.
    const float rise = 190 * Between(time, release, 10) - 120 * Between(time, 9, 15) + 50 * Between(time, 17, 26);
    const float drift = 150 * Between(time, 12, 24) - 190 * Between(time, 26, end);
    const float lean = 48 * Between(time, 11, 21) + 30 * Between(time, 21, orbit);
    Fly({drift, rise}, -lean, 1 + 0.35f * Between(time, 9, 17) + 0.7f * Between(time, 24, orbit));

    rocket->SetOpacity(1 - Between(time, end - 0.8f, end));

    exhaustTrail->SetVisible(During(time, 9.5f, cutOff));
    exhaustTrail->SetOpacity(Between(time, 9.5f, 11) - Between(time, 16, cutOff));
    vapourCone->SetVisible(During(time, maxQ - 1, maxQ + 2.5f));
    vapourCone->SetOpacity(Between(time, maxQ - 1, maxQ) - Between(time, maxQ + 1.5f, maxQ + 2.5f));
    Stage(time);
    // The booster lights again to fly home.
    if (time >= cutOff) boosterFlame->SetVisible(During(time, separation + 4.5f, orbit));
}

void Ascent::Stage(float time) {
    Node& booster = *drawing->booster;
    const float parted = Between(time, separation, separation + 5),
                gone = Between(time, separation + 4, orbit, Ease::InQuad);
    // These are the figure's own axes, so negative x is towards the tail, whichever way the rocket
    // leans. Join places the Spot around the booster and does not overwrite this.
    booster.SetPosition({-260 * parted - 900 * gone, -240 * parted - 160 * gone});
    booster.SetRotation(170 * Between(time, separation + 1, separation + 6.5f));
    booster.SetScale(1 - 0.35f * parted - 0.45f * gone);
    booster.SetOpacity(1 - Between(time, orbit - 1.5f, orbit));
    stagingPuff->SetVisible(During(time, separation, separation + 3));
    upperNozzle->SetOpacity(Between(time, separation + 0.8f, separation + 1.6f));
    upperFlame->SetVisible(During(time, separation + 2, orbit));

    Node& nose = *drawing->nose;
    const float opened = Between(time, orbit + 0.5f, end, Ease::OutQuad);
    nose.SetPosition(Vec2{420, 330} * opened);
    nose.SetRotation(70 * opened);
    satellite->SetVisible(time >= orbit);
    satellite->SetX(150 * opened);
    // The satellite unfolds: its x scale grows from 0.25 to 1 between 33 and 36 seconds, its y
    // scale more slowly, until 39.
    satellite->SetScale({Lerp(0.25f, 1, Between(time, orbit + 2, orbit + 5)), Lerp(0.6f, 1, opened)});
}

void Ascent::Falter(float time) {
    const float trouble = Between(time, fault, explosion, Ease::InQuad);
    SetClimb(150 * Between(time, 7, explosion));
    Fly({170 * trouble, 250 * Between(time, release, explosion - 1)}, -62 * trouble + 7 * trouble * std::sin(time * 7),
        1 - 0.12f * trouble);

    faultSmoke->SetVisible(time >= fault);
    // Two sines of unrelated speed make the flame cut out at uneven moments, whenever their sum
    // drops to -0.9 or below.
    if (time >= fault) boosterFlame->SetVisible(std::sin(time * 23) + std::sin(time * 9) > -0.9f);
}

void Ascent::SetClimb(float climb) {
    climb_ = climb;
    ground->SetY(-climb);
    space->SetOpacity(Between(climb, duskFrom, spaceFrom + 1400));
    // For an earth 460 high, y stays at -460 up to a climb of 4000 and reaches 0 at 8000.
    earth->SetY(-earth->GetPlacement().size.y * (1 - Between(climb, spaceFrom - 1200, orbitClimb)));
}

void Ascent::Fly(Vec2 place, float lean, float size) {
    // The rocket lies inside the pad, which sinks with the ground and may be scaled. Adding the
    // climb and dividing by the scale cancels both: for a rise of 120 at climb 1000 and scale 0.8,
    // 1120 / 0.8 = 1400 units on the pad show as 1120 - 1000 = 120. The lower limit prevents a
    // division by zero.
    const float zoom = std::max(pad->Scale().y, 0.01f);
    rocket->SetPosition(Vec2{0, standingHeight} + (place + Vec2{0, climb_}) / zoom);
    rocket->SetRotation(lean);
    rocket->SetScale(size);
}

}  // namespace wm
