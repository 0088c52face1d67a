/*
 * Looks over the current scene for faults in its wiring, pictures, texts and controls, and returns
 * them as lines of text. One pass over the survey's sights checks each label and control by itself
 * and gathers the settled ones. Labels are compared with earlier labels during that pass, while
 * controls are compared in pairs after it, when their list is complete. `AuditEveryWay` repeats
 * the audit for each window shape and language, then puts the session's own size and language
 * back.
 */
#include "playtest/Audit.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "kit/Theme.h"
#include "platform/formats/Utf8.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextBlock.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"

namespace wm::playtest {
namespace {

// Taken off the theme's smallest sizes before comparing, so that a measure short by a fraction of
// a unit passes.
constexpr float tolerance = 0.6f;
constexpr float overhang = 4;  ///< What may stick out, or overlap, unnoticed.

// The intersection equals `inner` only if nothing of it is cut off, so one edge too far out is
// enough to fail.
bool IsInside(const Rect& inner, const Rect& outer) { return outer.Grown(overhang).Intersection(inner) == inner; }

/// The panel in whose layout the node lies, unless something between them is placed by hand or moves.
const Box* PanelAround(const Node& node) {
    for (const Node* inner = &node; inner->Parent() != nullptr; inner = inner->Parent()) {
        // Tested before the parent is looked at, so a shifted node has no panel even if its direct
        // parent is an opaque box.
        if (inner->GetPlacement().floating || inner->Position() != Vec2{} || inner->Parent()->Clips()) break;
        if (const auto* box = dynamic_cast<const Box*>(inner->Parent()); box != nullptr && box->IsOpaque()) return box;
    }
    return nullptr;
}

bool IsWithin(const Sight& inner, const Sight& outer) { return IsWithin(inner.node, *outer.node); }

// Only ancestors count: a list that lies in no other list is not itself in one.
bool IsInAList(const Node& node) {
    const Node* outer = node.Parent();
    return outer != nullptr && (outer->Clips() || IsInAList(*outer));
}

/// Whether a control shows a price in coins or hearts as its own: a list, or a control inside it, is not its price,
/// and a toggle, as a tab, only chooses.
bool Spends(const Node& node, bool inner = false) {
    // `inner` is false only for the node first asked about, so a button with a coin in it spends,
    // while a control that merely holds such a button does not.
    if (!node.IsDrawn() || node.Clips() || dynamic_cast<const Toggle*>(&node) != nullptr ||
        (inner && dynamic_cast<const Control*>(&node) != nullptr)) {
        return false;
    }
    if (const auto* image = dynamic_cast<const Image*>(&node)) {
        const std::string_view picture = image->PictureName();
        if (picture == "icons/coin" || picture == "icons/heart") return true;
    }
    for (int index = 0; index < node.ChildCount(); ++index) {
        if (Spends(node.Child(index), true)) return true;
    }
    return false;
}

// Good for one `Run`, which moves the faults out. The writings and touchables point at sights that
// `survey_` holds, so it must outlast them.
class Auditor {
public:
    std::vector<std::string> Run() {
        for (const Component* component : Scene::Current().Components()) {
            for (const std::string& field : component->UnwiredFields()) faults_.push_back(field + " is not wired");
        }
        for (const Sight& sight : survey_.Sights()) {
            // Comes before the test for being on screen, so a missing picture is reported even
            // where the player can't see it yet.
            if (const auto* image = dynamic_cast<const Image*>(sight.node); image != nullptr && image->IsMissing()) {
                faults_.push_back(fmt::format("{}: the picture {} is missing", image->Path(), image->PictureName()));
            }
            if (!sight.IsOnScreen()) continue;
            if (sight.label != nullptr && !sight.label->Markup().empty()) CheckLabel(sight);
            if (sight.control != nullptr && sight.TouchPoint()) CheckControl(sight);
        }
        CheckOverlaps();
        CheckSpendingGaps();
        return std::move(faults_);
    }

private:
    struct Writing {
        const Sight* sight;
        Rect ink;
    };

    void Add(const Sight& sight, const std::string& fault) { faults_.push_back(sight.path + ": " + fault); }

    void CheckPlace(const Sight& sight, const Rect& rect) {
        const Rect screen = Rect::Around({}, Scene::Current().CanvasSize());
        // The second test lets through what covers the whole screen, as a backdrop larger than the
        // canvas does.
        if (!IsInAList(*sight.node) && !IsInside(rect, screen) && !IsInside(screen, rect))
            Add(sight, "partly off screen");
        const Box* panel = PanelAround(*sight.node);
        if (panel != nullptr && !IsInside(rect, panel->CanvasRect())) Add(sight, "sticks out of its panel");
    }

    void CheckLabel(const Sight& sight) {
        Label& label = *sight.label;
        const TextBlock& block = label.Block();
        // A missing phrase or glyph is a fault however the label is shown, so both are checked
        // before the return below for faint, settling or covered labels.
        if (const Phrase* phrase = label.GetPhrase()) {
            if (!phrase->Exists()) Add(sight, "the phrase " + phrase->Key() + " is missing");
        }
        if (const auto glyph = block.FirstMissingGlyph()) Add(sight, "no glyph for " + EncodeUtf8(*glyph));

        const Rect ink = sight.toCanvas.Bounds(block.Ink(label.LocalRect().Inset(label.GetPadding())));
        // Returning here also keeps the label out of `writings_`, so no later text is said to
        // overlap it. Opacity 0.5 with a colour's alpha of 0.5 gives 0.25, which is under 0.3 and
        // skipped.
        if (label.Style().lettering || sight.opacity * label.GetColor().a < 0.3f || sight.IsSettling() ||
            survey_.IsCovered(sight, ink.Centre())) {
            return;
        }
        if (block.IsCut()) Add(sight, "text is cut");
        if (sight.SmallestLetter() < theme::smallestText - tolerance)
            Add(sight, fmt::format("text is under {:.0f} units", theme::smallestText));
        CheckPlace(sight, ink);
        for (const Writing& earlier : writings_) {
            // The earlier ink was clipped when it was stored and the new one is clipped here, so
            // text scrolled out of a list overlaps nothing.
            const Rect both = earlier.ink.Intersection(ink).Intersection(sight.clip);
            if (both.Width() > overhang && both.Height() > overhang &&
                !survey_.IsCovered(*earlier.sight, both.Centre())) {
                Add(sight, "text overlaps " + earlier.sight->path);
            }
        }
        writings_.push_back({&sight, ink.Intersection(sight.clip)});
    }

    void CheckControl(const Sight& sight) {
        if (const auto* button = dynamic_cast<const Button*>(sight.control)) {
            if (button->IsUsable() && !button->HasAction()) Add(sight, "has no action");
        }
        // A control still settling is left out of `touchables_` too, so the checks of pairs
        // compare only places where controls stay.
        if (sight.IsSettling()) return;
        CheckPlace(sight, sight.rect);
        const Vec2 area = sight.node->HitArea().Size() * sight.steadyScale;
        // The shorter side decides, so a wide but flat button fails. A scroll view is exempt from
        // the size but still joins the pairs.
        if (dynamic_cast<const ScrollView*>(sight.control) == nullptr &&
            std::min(area.x, area.y) < theme::touch - tolerance) {
            Add(sight, fmt::format("hit area is only {:.0f} by {:.0f}", area.x, area.y));
        }
        touchables_.push_back(&sight);
    }

    /// Where two hit areas that reach past their pictures overlap, a touch meant for one may go to the other. Controls
    /// drawn over one another, as a button on a backdrop that closes or a pin on a country, are placed so on purpose,
    /// and so is a control on a list; but an item only lies under what covers the part of it its list shows.
    void CheckOverlaps() {
        for (auto later = touchables_.begin(); later != touchables_.end(); ++later) {
            for (auto earlier = touchables_.begin(); earlier != later; ++earlier) {
                const Sight &one = **earlier, &other = **later;
                const Rect both = one.hit.Intersection(other.hit);
                // Passes over pairs whose visible parts overlap as well, leaving those where only
                // the invisible margins meet and both controls accept the point in the middle.
                if (!Overlap(both) || IsWithin(other, one) || one.node->Clips() ||
                    Overlap(one.OnScreen().Intersection(other.OnScreen())) || !Takes(one, both.Centre()) ||
                    !Takes(other, both.Centre())) {
                    continue;
                }
                // If something else on top takes the touch at that point, neither control can be
                // hit there by mistake.
                if (IsWithin(HitTest(both.Centre()), *one.node) || IsWithin(HitTest(both.Centre()), *other.node))
                    Add(other, "hit area overlaps that of " + one.path);
            }
        }
    }

    /// Two controls side by side, one of which spends, are kept apart, unless one is drawn over the other.
    void CheckSpendingGaps() {
        for (auto later = touchables_.begin(); later != touchables_.end(); ++later) {
            for (auto earlier = touchables_.begin(); earlier != later; ++earlier) {
                const Sight &one = **earlier, &other = **later;
                if (IsWithin(other, one) || IsWithin(one, other) || (!Spends(*one.node) && !Spends(*other.node)))
                    continue;
                const Rect& a = one.rect;
                const Rect& b = other.rect;
                // The largest of the four signed distances between facing sides; it is negative
                // when the rectangles overlap. With `a` from 0 to 100 and `b` from 110 to 200
                // across, in the same rows, the distances across are 10 and -200 and those down
                // are negative, so the gap is 10.
                const float gap = std::max(
                    std::max(b.min.x - a.max.x, a.min.x - b.max.x), std::max(b.min.y - a.max.y, a.min.y - b.max.y));
                if (gap >= 0 && gap < theme::spendingGap - tolerance)
                    Add(other, fmt::format("only {:.0f} units from {}, and one of them spends", gap, one.path));
            }
        }
    }

    static bool Overlap(const Rect& both) { return both.Width() > overhang && both.Height() > overhang; }
    // Undoes the node's transform, because `Covers` is asked in the node's own coordinates while
    // hits are compared on the canvas.
    static bool Takes(const Sight& sight, Vec2 point) { return sight.node->Covers(sight.toCanvas.Undo(point)); }

    Survey survey_;
    std::vector<Writing> writings_;
    std::vector<const Sight*> touchables_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> Audit() { return Auditor().Run(); }

std::vector<std::string> AuditEveryWay(Session& session) {
    // Copied before the loops, which change both.
    const Vec2 size = session.GetOptions().size;
    const std::string language = Phrases().Language();
    std::set<std::string> named;
    std::vector<std::string> faults;
    for (const Vec2 shape : windowShapes) {
        session.SetSize(shape);
        for (const std::string_view tongue : PhraseBook::languages) {
            session.SetLanguage(std::string(tongue));
            for (const std::string& fault : Audit()) {
                // A fault is listed once, with the first language and shape that showed it. Texts
                // that differ only in a measured number count as different faults.
                if (named.insert(fault).second)
                    faults.push_back(fmt::format("{} ({}, {}x{})", fault, tongue, shape.x, shape.y));
            }
        }
    }
    session.SetSize(size);
    session.SetLanguage(language);
    return faults;
}

}  // namespace wm::playtest
