#pragma once

#include "core/record/SaveData.h"
#include "platform/formats/Numbers.h"
#include "platform/scene/Component.h"

namespace wm {

/// Notes a month of the game's calendar that lies ahead.
class TimeTriggerAction : public Component {
public:
    int delay = 0;

    /// Any month beyond December counts as January.
    void DelayTimerAction(int delayTimer) {
        const int month = SaturatingAdd(Record().month, delayTimer);
        delay = month <= 12 ? month : 1;
    }
    /// Whether that month has come.
    bool TimeCheckAction() const { return Record().month == delay; }
};

/// A marker with no state and no steps.
class FBSettings : public Component {};

}  // namespace wm
