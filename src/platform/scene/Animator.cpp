/*
 * Moves named clips forward and calls their pose and end functions. SetFlag and Trigger only
 * change a track's state; the posing happens in Update. A name that is not defined throws, and of
 * two equal names the first defined is used.
 */
#include "platform/scene/Animator.h"
#include "platform/Portable.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wm {

Animator& Animator::Define(Clip clip) {
    tracks_.push_back({std::move(clip)});
    return *this;
}

std::size_t Animator::IndexOf(std::string_view name) const {
    const auto track = ranges::find_if(tracks_, [name](const Track& one) { return one.clip.name == name; });
    if (track == tracks_.end()) throw std::invalid_argument("There is no clip named " + std::string(name));
    return static_cast<std::size_t>(track - tracks_.begin());
}

void Animator::SetFlag(std::string_view name, bool set) {
    Track& track = tracks_[IndexOf(name)];
    track.looping = set;
    // A clip still in its pass carries on without a jump back to the start.
    if (set && !track.playing) Trigger(name);
}

bool Animator::Flag(std::string_view name) const { return tracks_[IndexOf(name)].looping; }

void Animator::Trigger(std::string_view name) {
    Track& track = tracks_[IndexOf(name)];
    track.time = 0;
    track.playing = true;
}

void Animator::Update(float seconds) {
    for (Track& track : tracks_) {
        if (!track.playing) continue;
        // Time counts in passes: 0.2 seconds of a 0.8-second clip add 0.25.
        track.time += seconds / track.clip.seconds;
        const bool passed = track.time >= 1;
        if (passed) {
            track.playing = track.looping;
            // A loop keeps the overshoot, 1.1 becoming 0.1, while a single play rests at exactly 1
            // for its last pose.
            track.time = track.looping ? std::fmod(track.time, 1.0f) : 1;
        }
        if (track.clip.pose) track.clip.pose(track.time);
        // The track's state is settled by now, so onEnd can Trigger the same clip again.
        if (passed && track.clip.onEnd) track.clip.onEnd();
    }
}

}  // namespace wm
