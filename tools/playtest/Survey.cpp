/*
 * Takes stock of the drawn nodes and answers what a player could see and touch. Visit walks down
 * from the root, passing on transform, clip, opacity and a scope of names, and stores a Sight with
 * a path for each drawn node, parents first. Find matches a shortened path against these and
 * narrows several down to one; Get also demands that it is on screen. Sights point at live nodes,
 * so a survey should be used before the next frame is played.
 */
#include "playtest/Survey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Portable.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextBlock.h"
#include "playtest/Failure.h"

namespace wm::playtest {
namespace {

// How a node's path meets the one asked for. Tail means that the wanted names are its unbroken
// end, WithGaps that names in between were left out.
enum class Match { None, WithGaps, Tail, Whole };

// Cuts the last name off `path` and returns it: "shop/buy" gives "buy" and leaves "shop". A path
// of one name is left empty.
std::string_view PopName(std::string_view& path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    return name;
}

// Compares from the end, and the last names must be equal. For "shop/list/buy", the wanted
// "list/buy" is a Tail. With "shop/buy", "list" is passed over before "shop" is met, which makes
// it WithGaps. If the path runs out first, there is no match.
Match Compare(std::string_view path, std::string_view wanted) {
    if (path == wanted) return Match::Whole;
    if (PopName(path) != PopName(wanted)) return Match::None;
    Match match = Match::Tail;
    while (!wanted.empty()) {
        for (const std::string_view name = PopName(wanted); PopName(path) != name; match = Match::WithGaps) {
            if (path.empty()) return Match::None;
        }
    }
    return match;
}

// Joins the labels below the node with spaces, in the order of the tree, and leaves out whatever
// is not drawn.
void CollectText(Node& node, std::string& text) {
    if (!node.IsDrawn()) return;
    if (auto* label = dynamic_cast<Label*>(&node); label != nullptr && !label->Markup().empty()) {
        text += (text.empty() ? "" : " ") + label->PlainText();
    }
    for (int index = 0; index < node.ChildCount(); ++index) CollectText(node.Child(index), text);
}

// Searches nodes that are not drawn as well, which is how a hidden node is told from one that does
// not exist. The test of the last name spares most nodes the building of their path.
bool AnyHasPath(const Node& node, std::string_view path) {
    if (!node.Name().empty() && path.ends_with(node.Name()) && Compare(node.Path(), path) != Match::None) return true;
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (AnyHasPath(node.Child(index), path)) return true;
    }
    return false;
}

// Whether this node, drawn later, would hide what lies at the point. Anything below 0.6 opacity
// does not. A veil is judged by its own shape and colour, a box by its opacity, and a Contain
// image counts only from the width of the smallest canvas up. Other nodes hide if they block taps
// and are no control.
bool Hides(const Sight& sight, Vec2 point) {
    if (sight.opacity < 0.6f) return false;
    if (const auto* veil = dynamic_cast<const Veil*>(sight.node)) {
        return veil->GetColor().a > 0.2f && veil->Covers(sight.toCanvas.Undo(point));
    }
    if (!sight.OnScreen().Contains(point)) return false;
    if (const auto* box = dynamic_cast<const Box*>(sight.node)) return box->IsOpaque();
    if (const auto* image = dynamic_cast<const Image*>(sight.node)) {
        return image->Style().fit != Fit::Contain || sight.rect.Width() >= Scene::smallestCanvas.x;
    }
    return sight.node->BlocksTaps() && sight.control == nullptr;
}

}  // namespace

std::string Sight::Text() const {
    if (const auto* field = dynamic_cast<const TextField*>(node)) return field->GetText();
    std::string text;
    CollectText(*node, text);
    return text;
}

// Tries 25 points of the hit area, the centre first and some close to the edges, so that a partly
// covered node is still found. A label within a button counts as touched when the button is. For a
// list or a plain node, a hit on something inside it will do; for any other control, the hit must
// belong to that control.
std::optional<Vec2> Sight::TouchPoint() const {
    if (!IsOnScreen()) return std::nullopt;
    const bool isSingle = control != nullptr && dynamic_cast<ScrollView*>(control) == nullptr;
    const Control* around = ControlOf(node);
    for (const float y : {0.5f, 0.3f, 0.7f, 0.08f, 0.92f}) {
        for (const float x : {0.5f, 0.3f, 0.7f, 0.08f, 0.92f}) {
            const Vec2 point = hit.At({x, y});
            Node* under = HitTest(point);
            if ((around != nullptr && ControlOf(under) == around) || (!isSingle && IsWithin(under, *node)))
                return point;
        }
    }
    return std::nullopt;
}

bool Sight::IsUsable() const { return control != nullptr && control->IsUsable() && TouchPoint(); }

// Climbs to the root, because a parent that moves or a list that scrolls carries the node along.
bool Sight::IsSettling() const {
    for (const Node* moving = node; moving != nullptr; moving = moving->Parent()) {
        if (Scene::Current().GetTweens().IsSettling(*moving)) return true;
        const auto* list = dynamic_cast<const ScrollView*>(moving);
        if (list != nullptr && list->IsMoving()) return true;
    }
    return false;
}

// Needs a sight that has a label.
float Sight::SmallestLetter() const { return label->Block().SmallestLetter() * steadyScale; }

/// The names given out directly under one named node.
struct Survey::Scope {
    std::string prefix;
    std::unordered_map<std::string_view, int> uses;
};

Survey::Survey() {
    Scene& scene = Scene::Current();
    // Comes before the walk, which reads the hit areas.
    SettleHitAreas();
    const Rect screen = Rect::Around({}, scene.CanvasSize());
    sights_.reserve(1024);
    Scope top;
    // Stands in for a parent of the root: the whole canvas as its clip, and scale and opacity of
    // 1.
    Visit(scene.Root(), {nullptr, nullptr, nullptr, {}, {}, screen, screen, screen, 1, 1}, top);
}

void Survey::Visit(Node& node, const Sight& parent, Scope& scope) {
    if (!node.IsDrawn()) return;
    // A scale within 0.15 of 1 counts as 1 in steadyScale: 1.1 changes nothing, 1.2 multiplies.
    const float scale = std::max(std::abs(node.Scale().x), std::abs(node.Scale().y));
    Sight sight{.node = &node,
        .control = dynamic_cast<Control*>(&node),
        .label = dynamic_cast<Label*>(&node),
        .toCanvas = parent.toCanvas * node.ToParent(),
        .clip = parent.clip,
        .steadyScale = parent.steadyScale * node.Zoom() * (std::abs(scale - 1) < 0.15f ? 1 : scale),
        .opacity = parent.opacity * node.Opacity()};
    sight.rect = sight.toCanvas.Bounds(node.LocalRect());
    // The hit area is cut by the clip but rect is not, so ScrollTo can still tell on which side of
    // a list a node lies.
    sight.hit = sight.toCanvas.Bounds(node.HitArea()).Intersection(sight.clip);

    std::string_view name = node.Name();
    // An unnamed label is called "text" and an unnamed control by its kind. Other unnamed nodes
    // get no path, and their children are named in the scope around them.
    if (name.empty()) name = sight.label != nullptr ? "text" : sight.control != nullptr ? sight.control->Kind() : "";
    if (!name.empty()) {
        // The second "row" in a scope becomes "row#2"; the first stays "row".
        const int use = ++scope.uses[name];
        sight.path = scope.prefix + std::string(name) + (use > 1 ? '#' + std::to_string(use) : "");
    }
    sights_.push_back(sight);
    if (node.ChildCount() == 0) return;

    // The stored copy keeps the clip that the node itself is under; the narrower one is for its
    // children.
    if (node.Clips()) sight.clip = sight.OnScreen();
    Scope inner{name.empty() ? "" : sight.path + '/'};
    for (int index = 0; index < node.ChildCount(); ++index)
        Visit(node.Child(index), sight, name.empty() ? scope : inner);
}

const Sight* Survey::Find(std::string_view path) const {
    std::vector<const Sight*> found;
    for (const Sight& sight : sights_) {
        if (!sight.path.empty() && Compare(sight.path, path) != Match::None) found.push_back(&sight);
    }
    // Of several, the one that a player would mean.
    auto prefer = [&found](auto isBetter) {
        // Drops the others only if at least one passes, so a preference never empties the list.
        if (found.size() > 1 && ranges::any_of(found, isBetter)) std::erase_if(found, std::not_fn(isBetter));
    };
    // The order matters, since an earlier preference outweighs the later ones: the exact path,
    // then on screen, within reach or uncovered, without gaps, and last a control.
    prefer([&](const Sight* sight) { return sight->path == path; });
    prefer([](const Sight* sight) { return sight->IsOnScreen(); });
    prefer([&](const Sight* sight) {
        return sight->control != nullptr ? sight->TouchPoint().has_value()
                                         : !IsCovered(*sight, sight->OnScreen().Centre());
    });
    prefer([&](const Sight* sight) { return Compare(sight->path, path) == Match::Tail; });
    prefer([](const Sight* sight) { return sight->control != nullptr; });
    if (found.size() <= 1) return found.empty() ? nullptr : found.front();
    // If the first is off screen they all are, or the second preference would have dropped it. The
    // choice then makes no difference to Get, which refuses it.
    if (!found.front()->IsOnScreen()) return found.front();

    std::vector<std::string_view> paths;
    paths.reserve(found.size());
    for (const Sight* sight : found) paths.push_back(sight->path);
    throw Failure(fmt::format("{} could be {}", path, fmt::join(paths, " or ")));
}

const Sight& Survey::Get(std::string_view path) const {
    const Sight* sight = Find(path);
    if (sight == nullptr) throw Failure(fmt::format("{} {}", path, Exists(path) ? "is hidden" : "does not exist"));
    if (!sight->IsOnScreen()) throw Failure(sight->path + " is off screen");
    return *sight;
}

bool Survey::Exists(std::string_view path) { return AnyHasPath(Scene::Current().Root(), path); }

bool Survey::IsCovered(const Sight& sight, Vec2 point) const {
    // Later sights are drawn over earlier ones, so the search starts just behind this one. `sight`
    // must therefore be an element of sights_ and not a copy. What lies within the node itself
    // does not cover it.
    return std::any_of(&sight + 1, sights_.data() + sights_.size(),
        [&](const Sight& later) { return Hides(later, point) && !IsWithin(later.node, *sight.node); });
}

}  // namespace wm::playtest
