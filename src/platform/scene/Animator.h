#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// Plays named clips while its node is shown. A clip is a function that poses nodes for a moment of it.
///
///     auto& swing = Make<Animator>().Define({"Active", 0.8f, [arm](float t) { arm->SetRotation(40 * t); }});
///     swing.SetFlag("Active", true);
class Animator : public Component {
public:
    struct Clip {
        std::string name;
        float seconds = 1;
        std::function<void(float)> pose;  ///< Gets the time from 0 to 1.
        Action onEnd;                     ///< After every pass, for a spark or a sound.
    };

    Animator& Define(Clip clip);
    /// Loops the clip while the flag is set; cleared, it finishes its pass.
    void SetFlag(std::string_view name, bool set);
    bool Flag(std::string_view name) const;
    /// Plays the clip once from its start.
    void Trigger(std::string_view name);

private:
    struct Track {
        Clip clip;
        float time = 0;
        bool looping = false;
        bool playing = false;
    };

    void Update(float seconds) override;
    std::size_t IndexOf(std::string_view name) const;

    std::vector<Track> tracks_;
};

}  // namespace wm
