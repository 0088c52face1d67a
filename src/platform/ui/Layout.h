#pragma once

#include "platform/ui/View.h"

namespace wm {

/// Start is the left or the top.
enum class Align { Default, Start, Centre, End, Stretch };

struct LineStyle {
    float gap = 0;
    Insets padding;
    /// Across the line. By default a column stretches its children and a row centres them.
    Align align = Align::Default;
    /// Along it, when nothing grows. `Stretch` spreads the children from end to end.
    Align justify = Align::Start;
};

struct GridStyle {
    int columns = 2;
    float gap = 0;
    Insets padding;
    /// By default the rows share the grid's height, and ask for that of the tallest cell.
    float rowHeight = Placement::automatic;
};

View RowOf(const LineStyle& style);
View ColumnOf(const LineStyle& style);
View GridOf(const GridStyle& style);
/// Children on a sheet of a fixed size, which is scaled to cover the view or to fit inside it.
View SheetOf(Vec2 size, bool cover, View sheet);

/// The view, filling its parent in each direction in which it has no size or anchor of its own.
View Filling(View view);
/// What a node that keeps the shape of `natural` asks for: given one side, the other follows.
Vec2 MeasureShape(const Node& node, Vec2 natural, float width);

/// Children on top of one another, each at its anchor; as large as the largest.
template <class... Children>
View Stack(Children&&... children) {
    return New<Node>().With(std::move(children)...);
}

/// A named stack as large as its parent: the root of a screen.
template <class... Children>
View Screen(std::string name, Children&&... children) {
    return Stack(std::move(children)...).Named(std::move(name)).Fill();
}

/// Left to right. Hidden children leave no gap. With too little room those without a fixed size give way, the
/// largest first, and their labels wrap or shrink.
template <class... Children>
View Row(const LineStyle& style, Children&&... children) {
    return RowOf(style).With(std::move(children)...);
}

/// Top to bottom, like `Row`.
template <class... Children>
View Column(const LineStyle& style, Children&&... children) {
    return ColumnOf(style).With(std::move(children)...);
}

/// Equal cells, row by row. A child without a fixed size fills its cell.
template <class... Children>
View Grid(const GridStyle& style, Children&&... children) {
    return GridOf(style).With(std::move(children)...);
}

/// Empty room that pushes its neighbours apart.
inline View Spacer(float weight = 1) { return Stack().Grow(weight); }

/// Scenery: children placed on a sheet of `size` that is scaled to cover the parent at every window shape.
template <class... Children>
View ScaledToCover(Vec2 size, Children&&... children) {
    return SheetOf(size, true, Stack(std::move(children)...)).Fill();
}

/// A composed picture: children placed on a sheet of `size` that is scaled to fit the room the view is given.
template <class... Children>
View ScaledToFit(Vec2 size, Children&&... children) {
    return SheetOf(size, false, Stack(std::move(children)...));
}

}  // namespace wm
