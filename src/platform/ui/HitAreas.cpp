// Where a touch lands. A control smaller than a fingertip answers in a larger area than it draws, as phones do: toward
// a fingertip's side, but only half way to each neighbour (or further, where the neighbour leaves its half), so that no
// two areas overlap, and never past the screen or the edge of a list. A strip that the player reads is a neighbour too,
// one that keeps all of its own ground.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/Control.h"
#include "platform/ui/Input.h"

namespace wm {
namespace {

Node* HitTest(Node& node, Vec2 inParent) {
    if (!node.IsDrawn()) return nullptr;
    const Vec2 local = node.ToParent().Undo(inParent);
    if (node.Clips() && !node.LocalRect().Contains(local)) return nullptr;
    for (int index = node.ChildCount(); index-- > 0;) {
        if (Node* hit = HitTest(node.Child(index), local)) return hit;
    }
    return node.BlocksTaps() && node.Covers(local) ? &node : nullptr;
}

/// Per axis, the near side (left, bottom) and the far one (right, top).
using Sides = std::array<std::array<float, 2>, 2>;

/// Another control that it could meet, along one axis.
struct Meeting {
    std::size_t other;
    int axis;
    bool far;   ///< Whether it lies on the far side.
    float gap;  ///< Between the two as drawn.
};

/// A control, or a strip that is read, as it lies on the canvas.
struct Target {
    Node* node;
    bool isControl;
    Transform toCanvas;
    Rect rect;     ///< What it draws.
    Rect visible;  ///< The part of it that is not cut off.
    Rect room;     ///< Where it can take touches: the screen, within the lists around it.
    Vec2 need;     ///< What it lacks of a fingertip, in each direction.
    std::optional<bool> reachable;
    std::vector<Meeting> meetings;
    Sides limits{};  ///< How far it may reach on each side.
    Sides reach{};   ///< How far it does.
};

void Collect(Node& node, const Transform& parent, const Rect& clip, std::vector<Target>& found) {
    if (!node.IsDrawn()) return;
    node.SetReach({});
    const Transform toCanvas = parent * node.ToParent();
    const Rect rect = toCanvas.Bounds(node.LocalRect());
    const Rect visible = rect.Intersection(clip);
    const bool isControl = dynamic_cast<Control*>(&node) != nullptr;
    if ((isControl || node.IsReadable()) && !visible.IsEmpty()) {
        // A list cuts touches off at its edge, so it cannot reach past it.
        const bool grows = isControl && !node.Clips() && toCanvas.xAxis.y == 0 && toCanvas.yAxis.x == 0;
        const Vec2 need = grows
            ? Vec2{std::max(Scene::fingertip - rect.Width(), 0.0f), std::max(Scene::fingertip - rect.Height(), 0.0f)}
            : Vec2{};
        found.push_back({&node, isControl, toCanvas, rect, visible, clip, need});
    }
    const Rect inner = node.Clips() ? visible : clip;
    for (int index = 0; index < node.ChildCount(); ++index) Collect(node.Child(index), toCanvas, inner, found);
}

/// Its ancestors, from the root down, and itself.
std::vector<const Node*> Line(const Node& node) {
    std::vector<const Node*> line;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) line.insert(line.begin(), at);
    return line;
}

int PlaceOf(const Node& child) {
    const Node& parent = *child.Parent();
    int index = 0;
    while (&parent.Child(index) != &child) ++index;
    return index;
}

/// Whether `one` is drawn after `other`, and so over it, rather than around it or before it.
bool IsDrawnOver(const Node& one, const Node& other) {
    const std::vector<const Node*> a = Line(one), b = Line(other);
    std::size_t depth = 0;
    while (depth < a.size() && depth < b.size() && a[depth] == b[depth]) ++depth;
    if (depth == a.size() || depth == b.size()) return false;
    return PlaceOf(*a[depth]) > PlaceOf(*b[depth]);
}

/// Whether a touch at its middle reaches it, or whether something lies over it there. A strip takes no touches, so
/// only what is drawn over it there covers it.
bool IsReachable(Target& target, Node& root) {
    if (!target.reachable) {
        const Node* hit = HitTest(root, target.visible.Centre());
        target.reachable =
            IsWithin(hit, *target.node) || (!target.isControl && (hit == nullptr || !IsDrawnOver(*hit, *target.node)));
    }
    return *target.reachable;
}

Sides RoomAround(const Target& target) {
    const Rect& rect = target.rect;
    const Rect& room = target.room;
    auto free = [](float length) { return std::max(length, 0.0f); };
    return {{{free(rect.min.x - room.min.x), free(room.max.x - rect.max.x)},
        {free(rect.min.y - room.min.y), free(room.max.y - rect.max.y)}}};
}

/// Two that could meet split the gap between them along the axis on which it is wider; both work out the same. The
/// gap is between what shows of each: an item half scrolled out of its list is only the part left in it.
std::optional<Meeting> Meet(const Target& target, const Target& other, std::size_t index) {
    const Rect& a = target.visible;
    const Rect& b = other.visible;
    float gaps[2];
    for (const int axis : {0, 1}) {
        gaps[axis] = std::max(b.min[axis] - a.max[axis], a.min[axis] - b.max[axis]);
        if (gaps[axis] >= target.need[axis] + other.need[axis]) return std::nullopt;
    }
    if (gaps[0] < 0 && gaps[1] < 0) return std::nullopt;  // They overlap as drawn; there is nothing to share.
    const int axis = gaps[0] >= gaps[1] ? 0 : 1;
    return Meeting{index, axis, b.min[axis] >= a.max[axis], gaps[axis]};
}

/// What is lacking is shared between the two sides, and a side with too little room leaves its share to the other.
Sides Grow(const Target& target, const Sides& limits) {
    Sides reach{};
    for (const int axis : {0, 1}) {
        const float need = target.need[axis];
        auto& [nearSide, farSide] = reach[axis];
        const auto& [nearRoom, farRoom] = limits[axis];
        farSide = std::min(need / 2, farRoom);
        nearSide = std::min(need - farSide, nearRoom);
        farSide = std::min(need - nearSide, farRoom);
    }
    return reach;
}

/// Whether it lacks nothing along the axis, or has all it lacks and stops short of what it may on that side: then it
/// will not reach further there, and leaves the rest of the gap to its neighbour. One that lacks nothing yields even
/// where its list cuts it off, and so it may not reach at all.
bool Yields(const Target& target, int axis, bool far) {
    const auto& reach = target.reach[axis];
    if (target.need[axis] <= 0) return true;
    return reach[0] + reach[1] >= target.need[axis] - 0.01f && reach[far] < target.limits[axis][far] - 0.01f;
}

void Settle(std::vector<Target>& targets, bool sharingWhatIsLeft) {
    std::vector<Sides> limits;
    limits.reserve(targets.size());
    for (const Target& target : targets) {
        Sides sides = RoomAround(target);
        for (const Meeting& meeting : target.meetings) {
            const Target& other = targets[meeting.other];
            const bool yields = sharingWhatIsLeft && Yields(other, meeting.axis, !meeting.far);
            float& limit = sides[meeting.axis][meeting.far];
            limit = std::min(limit, yields ? meeting.gap - other.reach[meeting.axis][!meeting.far] : meeting.gap / 2);
        }
        limits.push_back(sides);
    }
    for (std::size_t index = 0; index < targets.size(); ++index) {
        targets[index].limits = limits[index];
        targets[index].reach = Grow(targets[index], limits[index]);
    }
}

void Reach(const Target& target) {
    const Rect area =
        target.rect.Inset({-target.reach[0][0], -target.reach[1][1], -target.reach[0][1], -target.reach[1][0]});
    const Vec2 one = target.toCanvas.Undo(area.min), other = target.toCanvas.Undo(area.max);
    const Rect own = target.node->LocalRect();
    const Vec2 low{std::min(one.x, other.x), std::min(one.y, other.y)};
    const Vec2 high{std::max(one.x, other.x), std::max(one.y, other.y)};
    target.node->SetReach({own.min.x - low.x, high.y - own.max.y, high.x - own.max.x, own.min.y - low.y});
}

void Spread(Node& root, Vec2 canvas) {
    std::vector<Target> targets;
    Collect(root, {}, Rect::Around({}, canvas), targets);
    for (std::size_t at = 0; at < targets.size(); ++at) {
        Target& target = targets[at];
        if (target.need.x <= 0 && target.need.y <= 0) continue;
        for (std::size_t index = 0; index < targets.size(); ++index) {
            Target& other = targets[index];
            // A list below is the ground it lies on, as for the list's own items; a list on top takes the touches.
            if (index == at || (index < at && other.isControl && other.node->Clips()) ||
                IsWithin(other.node, *target.node) || IsWithin(target.node, *other.node) || !IsReachable(other, root)) {
                continue;
            }
            if (const auto meeting = Meet(target, other, index)) target.meetings.push_back(*meeting);
        }
    }
    // First each takes up to half of every gap; then the part of a gap that a neighbour leaves may be taken too.
    Settle(targets, false);
    Settle(targets, true);
    for (const Target& target : targets) {
        if (target.isControl) Reach(target);
    }
}

/// The revision they were settled at. No two states of any scenes share one, so this alone tells when to do it again.
std::uint64_t settled = 0;

}  // namespace

void SettleHitAreas() {
    Scene& scene = Scene::Current();
    scene.Layout();
    if (std::exchange(settled, scene.Revision()) == scene.Revision()) return;
    Spread(scene.Root(), scene.CanvasSize());
}

Node* HitTest(Vec2 canvas) {
    SettleHitAreas();
    return HitTest(Scene::Current().Root(), canvas);
}

}  // namespace wm
