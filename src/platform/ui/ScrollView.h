#pragma once

#include <vector>

#include "platform/scene/Global.h"
#include "platform/ui/Control.h"
#include "platform/ui/View.h"

namespace wm {

enum class Axis { Horizontal, Vertical };

/// A window on content that is longer than it, moved by finger or wheel. Give it a size, or let it grow.
class ScrollView : public Control {
public:
    explicit ScrollView(Axis axis);

    /// The node that moves.
    Node& Content() const { return Child(0); }
    /// How far the content has moved from its start, and how far it can.
    float Offset() const { return offset_; }
    float Range() const;
    bool IsMoving() const { return offset_ != lastOffset_; }
    void SetOffset(float offset);
    /// Whether the finger may move it. Code always may.
    void SetScrollable(bool scrollable) { scrollable_ = scrollable; }
    Axis GetAxis() const { return axis_ == 0 ? Axis::Horizontal : Axis::Vertical; }

    const char* Kind() const override { return "scroll"; }
    void OnPress(Vec2 at) override;
    void OnDrag(Vec2 at) override;
    void OnRelease(bool tapped) override;
    bool WantsDrag(Vec2 travel) const override;
    bool OnWheel(float notches) override;

protected:
    Vec2 MeasureContent(float width) override;
    void ArrangeChildren(const Rect& content) override;
    void DrawOver(Painter& painter) override;
    /// A frame with no finger on it.
    virtual void Coast(float seconds);
    void MoveContent(float offset);
    /// Children other than the content stand still, each at its anchor.
    void ArrangeDecoration(const Rect& content);

    int axis_;
    float offset_ = 0;
    float velocity_ = 0;
    float range_ = 0;
    bool scrollable_ = true;
    bool inertia_ = true;

private:
    void Advance(float seconds);
    float Along(Vec2 point) const { return axis_ == 0 ? -point.x : point.y; }

    float grip_ = 0;
    float lastOffset_ = 0;
    bool held_ = false;
};

/// `content` is usually a row, a column or a grid.
inline ViewOf<ScrollView> Scroll(std::string name, Axis axis, View content) {
    return New<ScrollView>(axis).Named(std::move(name)).With(std::move(content));
}

struct PagerStyle {
    Axis axis = Axis::Horizontal;
    /// The length of a page. By default the list's own; a shorter one lets the neighbours show at the sides.
    float pageLength = Placement::automatic;
    float gap = 0;
    bool hardSnap = false;  ///< A swipe turns one page at the most.
    /// For short pages: the first and the last stop at the list's edges instead of going on to its middle.
    bool flush = false;
};

/// Pages side by side; it always comes to rest with one in the middle.
class PagedScrollList : public ScrollView {
public:
    /// The page selected last, on whichever list.
    static inline Global<int> index{0};

    explicit PagedScrollList(const PagerStyle& style = {});

    /// At every `GoToPanel`, even to the current page, and before `index` is set.
    Event<int> onPageSelected;

    /// Selects a page, which then glides in. Swipes, arrows and pagination toggles all come through here.
    void GoToPanel(int page);
    /// These stop at the ends.
    void NextPage();
    void PreviousPage();
    int Page() const { return page_; }
    int PageCount() const { return Content().ChildCount(); }
    Node& PageAt(int page) const { return Content().Child(page); }
    /// The toggle stands for the next page that has none yet.
    void AddPageToggle(Toggle& toggle);

    const char* Kind() const override { return "pager"; }
    void OnRelease(bool tapped) override;
    bool OnWheel(float notches) override;

private:
    Vec2 MeasureContent(float width) override;
    void ArrangeChildren(const Rect& content) override;
    void DrawOver(Painter&) override {}
    void Coast(float seconds) override;
    /// The offset at which the current page rests.
    float RestingOffset() const;

    PagerStyle style_;
    std::vector<Ref<Toggle>> toggles_;
    float stride_ = 0;
    float lead_ = 0;  ///< How far short of the middle the first page stops.
    int page_ = 0;
};

View NewPageHolder();

/// Each child is a page, and fills it unless it has a size.
template <class... Pages>
ViewOf<PagedScrollList> Pager(std::string name, const PagerStyle& style, Pages&&... pages) {
    auto list = New<PagedScrollList>(style).Named(std::move(name));
    View content = NewPageHolder().With(std::move(pages)...);
    return list.With(std::move(content));
}

}  // namespace wm
