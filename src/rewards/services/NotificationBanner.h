#pragma once

#include "platform/scene/Component.h"

namespace wm {

struct Notification;

/// Drops in from the top of the screen with each notification that falls due while the game runs.
class NotificationBanner : public Component {
public:
    static constexpr float hiddenY = 320;

    Field<Node> banner{"banner"};
    Field<Image> icon{"icon"};
    Field<Label> title{"title"};
    Field<Label> text{"text"};

private:
    void Start() override { StartRoutine(Watch()); }
    Routine Watch();
    Routine Present(Notification notification);
};

}  // namespace wm
