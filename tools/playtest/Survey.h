#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"

namespace wm {

class Control;
class Label;
class Node;

namespace playtest {

/// A node that is being drawn, on screen or off.
struct Sight {
    Node* node;
    Control* control;  ///< The node, if it is one.
    Label* label;
    std::string path;  ///< Empty for a node that has no name and needs none.
    Transform toCanvas;
    Rect rect;
    Rect hit;  ///< Where it takes touches, as far as they can reach it.
    Rect clip;
    float steadyScale;  ///< Without pulses and other small motion.
    float opacity;

    Rect OnScreen() const { return rect.Intersection(clip); }
    bool IsOnScreen() const { return OnScreen().Width() > 1 && OnScreen().Height() > 1; }
    /// What a label or a field says, or all the labels inside anything else.
    std::string Text() const;
    /// A point at which a touch reaches it, if there is one.
    std::optional<Vec2> TouchPoint() const;
    /// It is a control that a finger can reach and use.
    bool IsUsable() const;
    /// It, or something around it, is on its way somewhere.
    bool IsSettling() const;
};

/// The current scene as a player sees it at this moment.
class Survey {
public:
    Survey();

    /// Back to front.
    const std::vector<Sight>& Sights() const { return sights_; }
    /// Null when nothing that is drawn has that path. Throws `Failure` when several have.
    const Sight* Find(std::string_view path) const;
    /// Likewise, but throws too when there is none on screen.
    const Sight& Get(std::string_view path) const;
    /// Some node has that path, shown or not.
    static bool Exists(std::string_view path);
    /// A panel, a backdrop or a veil lies over that point of it.
    bool IsCovered(const Sight& sight, Vec2 point) const;

private:
    struct Scope;
    void Visit(Node& node, const Sight& parent, Scope& scope);

    std::vector<Sight> sights_;
};

}  // namespace playtest
}  // namespace wm
