#pragma once

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Geometry.h"

namespace wm {

struct SaveData;

/// A switch of the settings that stands for one flag of the record. It is built in its off position.
class SwichToggle : public Component {
public:
    Field<Toggle> toggle{"toggle"};
    Field<Node> uiHandleRectTransform{"uiHandleRectTransform"};
    Field<Graphic> backgroundImage{"backgroundImage"}, handleImage{"handleImage"};
    Color backgroundActiveColor, handleActiveColor;
    Color backgroundDefaultColor, handleDefaultColor;
    Vec2 handlePosition;

    void OnSwich(bool on);

protected:
    struct Rule {
        bool SaveData::*flag;
        bool isInverted = false;
        bool saves = true;
    };
    explicit SwichToggle(Rule rule) : rule_(rule) {}

private:
    void OnCreated() override;
    void OnShown() override;
    bool IsOnInRecord() const;
    void Draw(bool on, float seconds);

    Rule rule_;
};

/// Hints are what a company gets before its first sale, so this switch takes that progress back.
struct SwichToggleHints : SwichToggle {
    SwichToggleHints();
};
struct SwichToggleNews : SwichToggle {
    SwichToggleNews();
};
struct SwichToggleSalary : SwichToggle {
    SwichToggleSalary();
};

}  // namespace wm
