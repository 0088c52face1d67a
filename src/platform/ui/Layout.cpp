/*
 * Measures and arranges the rows, columns, grids and scaled sheets that the builder functions
 * return. MeasureContent says how large a node would like to be in a given width, and
 * ArrangeChildren divides the room it really got. Line works on a list of items in both, and Share
 * settles their lengths. The y axis points up, so columns and grids count down from the top edge.
 */
#include "platform/ui/Layout.h"
#include "platform/Portable.h"

#include <algorithm>
#include <vector>

namespace wm {
namespace {

/// The share of a crowded row that its growing children may still claim.
constexpr float growersClaim = 0.25f;

bool IsInFlow(const Node& node) { return node.IsVisible() && !node.GetPlacement().floating; }

/// Where along an axis, from 0 to 1, an alignment puts things. Columns start at the top.
float ShareOf(Align align, int axis) {
    // Centre, Default and Stretch all land in the middle. As y points up, Start gives 0 for x but
    // 1, the top, for y.
    if (align != Align::Start && align != Align::End) return 0.5f;
    return (align == Align::Start) == (axis == 0) ? 0 : 1;
}

/// A row (axis 0) or a column (axis 1).
class Line : public Node {
public:
    Line(int axis, const LineStyle& style) : axis_(axis), across_(1 - axis), style_(style) {
        SetPadding(style.padding);
    }

private:
    struct Item {
        Node* node;
        float weight;
        float length;
        bool givesWay;
    };

    std::vector<Item> Items(float width) const {
        std::vector<Item> items;
        items.reserve(Children().size());
        for (const auto& child : Children()) {
            if (!IsInFlow(*child)) continue;
            const Placement& placement = child->GetPlacement();
            // A grow factor wins over fill, and a child that only fills weighs 1. Weight 0 means
            // that the child takes no share of the spare room.
            const float weight = placement.grow > 0 ? placement.grow : placement.fill[axis_] ? 1 : 0;
            items.push_back({child.get(), weight, child->Measure(width)[axis_], !placement.IsFixed(axis_)});
        }
        return items;
    }

    float Gaps(const std::vector<Item>& items) const {
        // The empty case is caught first, as size() - 1 would wrap around at zero.
        return items.empty() ? 0 : style_.gap * static_cast<float>(items.size() - 1);
    }

    /// The length at which no child goes short.
    float Wanted(const std::vector<Item>& items) const {
        float length = Gaps(items), weights = 0, perWeight = 0;
        for (const Item& item : items) {
            weights += item.weight;
            // Growers divide room by weight, so the one that needs most per weight sets the
            // measure: lengths of 60 at weight 1 and 80 at weight 2 give 60 per weight, hence 180
            // for the two.
            if (item.weight > 0) perWeight = std::max(perWeight, item.length / item.weight);
            if (item.weight == 0) length += item.length;
        }
        return length + weights * perWeight;
    }

    /// Settles every item's length, and gives the room that is left over.
    float Share(std::vector<Item>& items, float room) const {
        room -= Gaps(items);
        float weights = 0, claimed = 0, taken = 0;
        for (const Item& item : items) {
            weights += item.weight;
            (item.weight > 0 ? claimed : taken) += item.length;
        }
        // Take a row of 300 without gaps, a text of 280 and a grower that wants 100: the claim is
        // 75 and the excess 55, so the text is cut to 225 and the grower gets 75. In a column
        // growers claim nothing and take what is left.
        claimed = axis_ == 0 ? std::min(claimed, room * growersClaim) : 0;
        if (const float excess = taken + claimed - room; excess > 0.01f) taken -= Shrink(items, excess);
        if (weights == 0) return room - taken;
        for (Item& item : items) {
            if (item.weight > 0) item.length = std::max(room - taken, 0.0f) * item.weight / weights;
        }
        return 0;
    }

    /// Cuts the longest down to a common length until `excess` is won. Gives what was won.
    static float Shrink(std::vector<Item>& items, float excess) {
        // Lengths of 100, 60 and 30 with an excess of 50: the first alone would drop to 50, which
        // is under 60, so the second joins and the level becomes 55. That is above 30, so the loop
        // stops, and 45 + 5 are won. Growing and fixed items are left out, so less than the excess
        // may be won.
        std::vector<float*> lengths;
        for (Item& item : items) {
            if (item.weight == 0 && item.givesWay) lengths.push_back(&item.length);
        }
        ranges::sort(lengths, [](const float* a, const float* b) { return *a > *b; });
        float sum = 0, level = 0, won = 0;
        for (std::size_t count = 1; count <= lengths.size(); ++count) {
            sum += *lengths[count - 1];
            level = std::max((sum - excess) / static_cast<float>(count), 0.0f);
            if (count < lengths.size() && level >= *lengths[count]) break;
        }
        for (float* length : lengths) {
            won += std::max(*length - level, 0.0f);
            *length = std::min(*length, level);
        }
        return won;
    }

    Vec2 MeasureContent(float width) override {
        std::vector<Item> items = Items(width);
        Vec2 size;
        size[axis_] = Wanted(items);
        const bool crowded = axis_ == 0 && size.x > width;
        // Share gives a negative number when fixed items overrun the row; the overrun is then
        // added to the width asked for.
        if (crowded) size.x = width - std::min(Share(items, width), 0.0f);
        for (const Item& item : items) {
            // Crowded items are measured at their cut length, since text that wraps there gets
            // taller.
            size[across_] = std::max(size[across_], item.node->Measure(crowded ? item.length : width)[across_]);
        }
        return size;
    }

    void ArrangeChildren(const Rect& content) override {
        std::vector<Item> items = Items(content.Width());
        const float spare = Share(items, content.Size()[axis_]);
        const bool spreads = style_.justify == Align::Stretch && items.size() > 1 && spare > 0;
        const float gap = style_.gap + (spreads ? spare / static_cast<float>(items.size() - 1) : 0);
        // Counted from the leading end on both axes, hence axis 0 even for a column. Under Stretch
        // a lone item, or a line without spare room, is centred.
        float done = spreads ? 0 : spare * ShareOf(style_.justify, 0);
        for (const Item& item : items) {
            Rect slot = Across(item, content);
            slot.min[axis_] = axis_ == 0 ? content.min.x + done : content.max.y - done - item.length;
            slot.max[axis_] = slot.min[axis_] + item.length;
            item.node->Arrange(slot);
            done += item.length + gap;
        }
        for (const auto& child : Children()) {
            if (child->GetPlacement().floating) ArrangeAtAnchor(*child, content);
        }
    }

    /// The content, narrowed to the item across the line. An anchor off the middle overrules the line's alignment.
    Rect Across(const Item& item, Rect content) const {
        const Placement& placement = item.node->GetPlacement();
        const bool anchored = placement.anchor[across_] != 0.5f;
        const bool stretches = style_.align == Align::Stretch || (style_.align == Align::Default && axis_ == 1);
        if (placement.fill[across_] || (stretches && !anchored && !placement.IsFixed(across_))) return content;

        const float room = content.Size()[across_];
        float breadth = item.node->Measure(axis_ == 0 ? item.length : room)[across_];
        // Only a fixed size may stick out of the line.
        if (!placement.IsFixed(across_)) breadth = std::min(breadth, room);
        content.min[across_] +=
            (room - breadth) * (anchored ? placement.anchor[across_] : ShareOf(style_.align, across_));
        content.max[across_] = content.min[across_] + breadth;
        return content;
    }

    int axis_;
    int across_;
    LineStyle style_;
};

class Cells : public Node {
public:
    explicit Cells(const GridStyle& style) : style_(style) { SetPadding(style.padding); }

private:
    Vec2 Counts() const {
        const auto cells = ranges::count_if(Children(), [](const auto& child) { return IsInFlow(*child); });
        // Rounds up: 7 cells in 3 columns make 3 rows. There is at least one, as CellSize divides
        // by it.
        const auto rows = std::max<std::ptrdiff_t>((cells + style_.columns - 1) / style_.columns, 1);
        return {static_cast<float>(style_.columns), static_cast<float>(rows)};
    }

    Vec2 CellSize(Vec2 room) const {
        const Vec2 counts = Counts();
        const Vec2 net = room - (counts - Vec2{1, 1}) * style_.gap;
        return {net.x / counts.x, style_.rowHeight != Placement::automatic ? style_.rowHeight : net.y / counts.y};
    }

    Vec2 MeasureContent(float width) override {
        Vec2 cell = Node::MeasureContent(CellSize({width, 0}).x);
        if (style_.rowHeight != Placement::automatic) cell.y = style_.rowHeight;
        return cell * Counts() + (Counts() - Vec2{1, 1}) * style_.gap;
    }

    void ArrangeChildren(const Rect& content) override {
        const Vec2 cell = CellSize(content.Size());
        int index = 0;
        for (const auto& child : Children()) {
            if (!IsInFlow(*child)) {
                ArrangeAtAnchor(*child, content);
                continue;
            }
            const int row = index / style_.columns, column = index % style_.columns;
            // Index 4 in 3 columns is row 1, column 1. With cells of 100 by 50 and a gap of 10 its
            // middle lies 160 to the right of the top left corner and 85 below it.
            const Vec2 middle =
                Vec2{static_cast<float>(column), static_cast<float>(row)} * (cell + Vec2{style_.gap, style_.gap}) +
                cell / 2;
            Vec2 size = cell;
            for (const int axis : {0, 1}) {
                if (child->GetPlacement().IsFixed(axis)) size[axis] = child->Measure(cell.x)[axis];
            }
            child->Arrange(Rect::Around(content.At(anchor::topLeft) + middle * Vec2{1, -1}, size));
            ++index;
        }
    }

    GridStyle style_;
};

class Sheet : public Node {
public:
    Sheet(Vec2 size, bool cover) : size_(size), cover_(cover) { SetClips(cover); }

private:
    Vec2 MeasureContent(float width) override { return cover_ ? Vec2{} : MeasureShape(*this, size_, width); }

    void ArrangeChildren(const Rect& content) override {
        Node::ArrangeChildren(content);
        // A sheet of 1600 by 900 in a view of 800 by 600 has the ratios 0.5 and 0.67. Covering
        // takes 0.67 and clips the sides; fitting takes 0.5 and leaves room above and below. Child
        // 0 is the sheet that SheetOf adds.
        const float across = content.Width() / size_.x, up = content.Height() / size_.y;
        Child(0).SetZoom(cover_ ? std::max(across, up) : std::min(across, up));
    }

    Vec2 size_;
    bool cover_;
};

}  // namespace

View RowOf(const LineStyle& style) { return New<Line>(0, style); }

View ColumnOf(const LineStyle& style) { return New<Line>(1, style); }

View GridOf(const GridStyle& style) { return New<Cells>(style); }

View SheetOf(Vec2 size, bool cover, View sheet) { return New<Sheet>(size, cover).With(sheet.Size(size)); }

View Filling(View view) {
    if (!view) return view;
    Placement& placement = view->EditPlacement();
    for (const int axis : {0, 1}) {
        // An anchor of 0.5 counts as none set.
        if (!placement.IsFixed(axis) && placement.anchor[axis] == 0.5f) placement.fill[axis] = true;
    }
    return view;
}

Vec2 MeasureShape(const Node& node, Vec2 natural, float width) {
    const Placement& placement = node.GetPlacement();
    if (!(natural.x > 0 && natural.y > 0) || (placement.fill[0] && placement.fill[1])) return {};
    if (placement.IsFixed(1)) return natural * (placement.size.y / natural.y);
    // Filling an unbounded width would blow the shape up, so it then asks for its natural size. A
    // shape of 200 by 100 in a width of 400 becomes 400 by 200 if it takes the width and stays as
    // it is if not; in a width of 100 it shrinks to 100 by 50.
    const bool takesWidth = placement.IsFixed(0) || (placement.fill[0] && width < Placement::unbounded / 2);
    return natural * (takesWidth ? width / natural.x : std::min(width / natural.x, 1.0f));
}

}  // namespace wm
