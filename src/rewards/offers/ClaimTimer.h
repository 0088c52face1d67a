#pragma once

#include "platform/scene/Component.h"
#include "platform/services/StoredStamp.h"

namespace wm {

/// The real-time wait between two gifts of one kind. It is checked once a second, and runs on while the game is closed.
class ClaimTimer : public Component {
protected:
    /// The references are the derived timer's own members.
    ClaimTimer(const StoredStamp& lastClaim, const float& hours, bool& canClaim, const Ref<Label>& countdown);

    /// The wait has just run out.
    virtual void OnReady() = 0;

    void Restart();
    void StartChecking();
    Routine KeepChecking();
    void Check();
    void DrawCountdown();

private:
    const StoredStamp& lastClaim_;
    const float& hours_;
    bool& canClaim_;
    const Ref<Label>& countdown_;
    RoutineId checking_{};
};

}  // namespace wm
