/*
 * Gives tests an open, empty scene on simulated services, and moves both forward together, so
 * frames pass only when a test calls Step or Play.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/record/SaveData.h"
#include "core/sound/GameSoundsData.h"
#include "platform/scene/Global.h"
#include "platform/scene/Scene.h"
#include "platform/services/Services.h"
#include "platform/ui/Label.h"

namespace wm {

/// An open scene with nothing in it but what a test adds.
class SceneFixture : public testing::Test {
protected:
    static constexpr float frame = 1.0f / 60;

    SceneFixture() {
        ResetGlobals();
        The<GameSoundsData>();
        scene_.Open();
    }

    template <class T>
    T& Add(ViewOf<T> view) {
        return scene_.Root().Add(std::move(view));
    }
    Label& AddLabel() { return Add(Text({}, {})); }

    void Step(float seconds) {
        services_.BeginFrame(seconds);
        scene_.Step(seconds);
        services_.EndFrame();
    }
    void Play(float seconds) {
        // Rounds to whole frames: Play(0.1f) makes 6 steps and Play(1.1f) makes 66.
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) Step(frame);
    }

    // Declared before scene_, so the services are built first and outlive the scene.
    Services services_{{.simulated = true, .now = TimeStamp::FromUtc({2031, 3, 14, 10})}};
    Scene scene_;
};

}  // namespace wm
