#pragma once

#include <optional>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace wm {

/// Fades the whole screen in from a colour, or out to one.
class FadeManager : public Component {
public:
    /// The one made last.
    static inline Ref<FadeManager> Instance;

    Field<Node> fadeGroup{"fadeGroup"};
    Field<Graphic> fadeImage{"fadeImage"};
    bool startWithFade = true;
    float startFadeTime = 1.5f;
    Color startFadeColor = color::black;

    /// Without a colour, the last one stays.
    void FadeIn(float transitionTime, std::optional<Color> color = {}, Action then = {});
    void FadeOut(float transitionTime, std::optional<Color> color = {}, Action then = {});

private:
    void OnCreated() override;
    void Start() override;
    Routine Fade(float endOpacity, float seconds, std::optional<Color> color, Action then);
};

}  // namespace wm
