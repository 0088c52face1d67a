/*
 * Scrolls one content node, freely or page by page. A drag sets the offset directly; each frame
 * Advance measures the speed while the finger holds, and otherwise calls Coast, which lets a free
 * list glide and spring back and draws a paged one to its current page. Layout sets range_, the
 * farthest offset at rest, and for pages also stride_ and lead_, from which RestingOffset finds
 * where the page lies. Offsets grow to the right and downwards.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Painter.h"
#include "platform/ui/Button.h"

namespace wm {
namespace {

constexpr float stretchPastEnd = 0.35f;  ///< How far the content follows a finger beyond its ends.
// An exponent per second: a glide keeps about 3% of its speed after one second.
constexpr float friction = 3.5f;
constexpr float springRate = 14;
constexpr float unitsPerNotch = 140;
constexpr float flickSpeed = 250;  ///< A swipe this fast turns the page however short it is.
constexpr float flickSeconds = 0.15f;

/// Holds the pages of a paged list, which places them itself.
class PageHolder : public Node {
    // Left empty so that laying out the holder does not undo the places that PagedScrollList gives
    // the pages.
    void ArrangeChildren(const Rect&) override {}
};

/// Closes in on the target, and arrives.
float Approach(float value, float target, float seconds) {
    // The exponent makes the pace independent of the frame rate: after 0.1 seconds about 25% of
    // the distance is left. The last half unit is jumped, since the curve alone would only come
    // closer and closer.
    return std::abs(target - value) < 0.5f ? target : Lerp(target, value, std::exp(-springRate * seconds));
}

}  // namespace

ScrollView::ScrollView(Axis axis) : axis_(axis == Axis::Horizontal ? 0 : 1) {
    SetClips(true);
    EachFrame([this](float seconds) { Advance(seconds); });
}

float ScrollView::Range() const {
    Size();
    return range_;
}

void ScrollView::SetOffset(float offset) {
    velocity_ = 0;
    // While the list is hidden the offset is taken as it is, and Coast later draws it inside the
    // range.
    MoveContent(IsShown() ? Clamp(offset, 0, Range()) : offset);
}

void ScrollView::MoveContent(float offset) {
    offset_ = offset;
    Content().SetPosition(axis_ == 0 ? Vec2{-offset, 0} : Vec2{0, offset});
}

Vec2 ScrollView::MeasureContent(float width) {
    const Vec2 size = Node::MeasureContent(axis_ == 0 ? Placement::unbounded : width);
    return {std::min(size.x, width), size.y};
}

void ScrollView::ArrangeDecoration(const Rect& content) {
    for (int index = 1; index < ChildCount(); ++index) ArrangeAtAnchor(Child(index), content);
}

void ScrollView::ArrangeChildren(const Rect& content) {
    ArrangeDecoration(content);
    const float length = Content().Measure(axis_ == 0 ? Placement::unbounded : content.Width())[axis_];
    // A content of 1000 in a window of 400 has a range of 600; the negative inset below lets it
    // stick out by that much at the far end.
    range_ = std::max(length - content.Size()[axis_], 0.0f);
    Content().Arrange(content.Inset(axis_ == 0 ? Insets{0, 0, -range_, 0} : Insets{0, 0, 0, -range_}));
}

void ScrollView::DrawOver(Painter& painter) {
    if (range_ < 1) return;
    const Rect area = LocalRect().Grown(-3);
    const float window = area.Size()[axis_];
    // With a window of 400 and a range of 600 the bar is 160 long, and at offset 300 it has 120
    // free on either side.
    const float length = std::max(window * window / (window + range_), 48.0f);
    const float start = (window - length) * Clamp01(offset_ / range_), end = window - length - start;
    painter.FillRounded(
        area.Inset(axis_ == 0 ? Insets{start, area.Height() - 8, end, 0} : Insets{area.Width() - 8, start, 0, end}), 4,
        Rgb(0x7A86BE, 0.6f));
}

bool ScrollView::WantsDrag(Vec2 travel) const {
    // A drag mostly across the list is declined, so that HandOverDrag can offer it to a control
    // further out.
    return scrollable_ && range_ > 0 && std::abs(travel[axis_]) >= std::abs(travel[1 - axis_]);
}

void ScrollView::OnPress(Vec2 at) {
    held_ = scrollable_ && range_ > 0;
    grip_ = offset_ - Along(at);
    lastOffset_ = offset_;
    velocity_ = 0;
}

void ScrollView::OnDrag(Vec2 at) {
    if (!held_) return;
    const float wanted = grip_ + Along(at);
    // Inside the range both values agree. With a range of 600, a wanted offset of 700 gives 635.
    MoveContent(Lerp(Clamp(wanted, 0, range_), wanted, stretchPastEnd));
}

void ScrollView::OnRelease(bool) { held_ = false; }

bool ScrollView::OnWheel(float notches) {
    if (!scrollable_ || range_ <= 0) return false;
    SetOffset(offset_ - notches * unitsPerNotch);
    return true;
}

void ScrollView::Advance(float seconds) {
    if (seconds <= 0) return;
    // Measured per frame, not per move, so a finger that rests before letting go loses its speed.
    if (held_) velocity_ = Lerp(velocity_, (offset_ - lastOffset_) / seconds, 0.4f);
    lastOffset_ = offset_;
    if (!held_) Coast(seconds);
}

void ScrollView::Coast(float seconds) {
    if (offset_ == 0 && velocity_ == 0) return;
    const float inside = Clamp(offset_, 0, Range());
    // Past an end the glide stops at once and only the spring is left.
    const bool rests = !inertia_ || inside != offset_ || std::abs(velocity_) < 10;
    velocity_ = rests ? 0 : velocity_ * std::exp(-friction * seconds);
    MoveContent(Approach(offset_, inside, seconds) + velocity_ * seconds);
}

View NewPageHolder() { return New<PageHolder>(); }

PagedScrollList::PagedScrollList(const PagerStyle& style) : ScrollView(style.axis), style_(style) {}

void PagedScrollList::GoToPanel(int page) {
    page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    const int selected = page_;
    // A hidden list jumps to the page; a shown one is brought there by Coast.
    if (!IsShown()) MoveContent(RestingOffset());
    onPageSelected(selected);
    index = selected;
    for (int other = 0; other < std::ssize(toggles_); ++other) {
        if (!toggles_[other]) continue;
        // Set silently, as onChanged would call GoToPanel again. The selected toggle is locked, so
        // a tap cannot switch it off.
        toggles_[other]->SetOnSilently(other == selected);
        toggles_[other]->SetUsable(other != selected);
    }
    if (style_.hardSnap) inertia_ = false;
}

void PagedScrollList::NextPage() {
    if (page_ + 1 < PageCount()) GoToPanel(page_ + 1);
}

void PagedScrollList::PreviousPage() {
    if (page_ > 0) GoToPanel(page_ - 1);
}

void PagedScrollList::AddPageToggle(Toggle& toggle) {
    const int page = static_cast<int>(toggles_.size());
    toggles_.emplace_back(&toggle);
    toggle.SetOnSilently(page == page_);
    toggle.SetUsable(page != page_);
    toggle.onChanged.Bind([this, page](bool on) {
        if (on) GoToPanel(page);
    });
}

void PagedScrollList::OnRelease(bool tapped) {
    ScrollView::OnRelease(tapped);
    if (tapped || !scrollable_ || stride_ <= 0) return;
    // With a stride of 500, a drag of 200 at a speed of 600 counts as 290, which rounds to the
    // next page.
    const float travel = offset_ - RestingOffset() + (inertia_ ? velocity_ * flickSeconds : 0);
    int page = page_ + static_cast<int>(std::lround(travel / stride_));
    if (page == page_ && std::abs(velocity_) > flickSpeed) page += velocity_ > 0 ? 1 : -1;
    GoToPanel(style_.hardSnap ? std::clamp(page, page_ - 1, page_ + 1) : page);
}

bool PagedScrollList::OnWheel(float notches) {
    if (!scrollable_) return false;
    // One page for one turn of the wheel, however many events it makes.
    if (std::abs(offset_ - RestingOffset()) < stride_ / 4) notches < 0 ? NextPage() : PreviousPage();
    return true;
}

Vec2 PagedScrollList::MeasureContent(float width) {
    const bool isNarrow = axis_ == 0 && style_.pageLength != Placement::automatic;
    return Content().Measure(isNarrow ? style_.pageLength : width);
}

void PagedScrollList::ArrangeChildren(const Rect& content) {
    ArrangeDecoration(content);
    Vec2 page = content.Size();
    if (style_.pageLength != Placement::automatic) page[axis_] = style_.pageLength;
    const float stride = page[axis_] + style_.gap;
    // For a page of 600 in a window of 1000 the lead is 200: the first and the last page then rest
    // against the ends of the window instead of in its middle.
    lead_ = style_.flush ? (content.Size()[axis_] - page[axis_]) / 2 : 0;
    range_ = std::max(stride * static_cast<float>(PageCount() - 1) - 2 * lead_, 0.0f);
    // Needs the lead and the range set above. An offset made for another stride no longer fits the
    // pages, so the list jumps to its page.
    if (std::exchange(stride_, stride) != stride) MoveContent(RestingOffset());

    Content().Arrange(Rect::Around(content.Centre(), page));
    for (int number = 0; number < PageCount(); ++number) {
        Node& child = PageAt(number);
        const float along = stride * static_cast<float>(number) - lead_;
        Vec2 size = page;
        for (const int axis : {0, 1}) {
            if (child.GetPlacement().IsFixed(axis)) size[axis] = child.Measure(page.x)[axis];
        }
        child.Arrange(Rect::Around(axis_ == 0 ? Vec2{along, 0} : Vec2{0, -along}, size));
    }
}

float PagedScrollList::RestingOffset() const { return Clamp(stride_ * static_cast<float>(page_) - lead_, 0, range_); }

// The speed plays no part here: OnRelease has already used it to choose the page.
void PagedScrollList::Coast(float seconds) { MoveContent(Approach(offset_, RestingOffset(), seconds)); }

}  // namespace wm
