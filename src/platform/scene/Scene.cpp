/*
 * Runs the one live scene: it owns the node tree, the routines and the tweens, and decides when
 * components are called. Opening creates all components before any is told that it is shown; after
 * that, `Announce` passes on each change between shown and hidden. `Step` then drives a frame in a
 * set order: fixed updates, updates, due routines, tweens, late starts, and last the freeing of
 * destroyed nodes. Calls into components go through `Guarded`, and any of them may change the
 * tree, so the loops check each component's state again just before calling it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Portable.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Tweens.h"

namespace wm {
namespace {

Scene* current = nullptr;
std::uint64_t revisions = 0;  ///< Of every scene, so that no two states of any two scenes share one.

void CollectTagged(Node& node, std::string_view tag, std::vector<Node*>& found) {
    if (node.Tag() == tag) found.push_back(&node);
    for (int index = 0; index < node.ChildCount(); ++index) CollectTagged(node.Child(index), tag, found);
}

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)),
      root_(std::make_unique<Node>()),
      scheduler_(std::make_unique<Scheduler>()),
      tweens_(std::make_unique<Tweens>()),
      revision_(++revisions) {
    // Throwing from the constructor means that this scene's destructor does not run, so the first
    // scene stays current.
    if (current != nullptr) throw std::logic_error("Only one scene may exist at a time");
    current = this;
}

// The scheduler and the root are each swapped for an empty one before the old one is freed, so
// that destructors which turn to the scene still find a valid object there.
Scene::~Scene() {
    // Routines go before their owners, and both while the scene can still be asked for.
    std::exchange(scheduler_, std::make_unique<Scheduler>()).reset();
    destroyed_.clear();
    loose_.clear();
    std::exchange(root_, std::make_unique<Node>()).reset();
    current = nullptr;
}

Scene& Scene::Current() {
    if (current == nullptr) throw std::logic_error("There is no scene");
    return *current;
}

bool Scene::Exists() { return current != nullptr; }

Node& Scene::Mount(int depth, std::unique_ptr<Node> screen) {
    if (screen) screen->depth_ = depth;
    // A new screen goes above those of equal depth: among depths 0, 10, 10 and 20, another 10 is
    // inserted at index 3.
    const auto below =
        ranges::count_if(root_->children_, [depth](const auto& other) { return other->depth_ <= depth; });
    return root_->Insert(std::move(screen), static_cast<int>(below));
}

std::vector<Node*> Scene::FindByTag(std::string_view tag) const {
    std::vector<Node*> found;
    CollectTagged(*root_, tag, found);
    return found;
}

void Scene::DestroyByTag(std::string_view tag) const {
    // The nodes are gathered first because `Destroy` takes them out of the tree, which would upset
    // a walk in progress. A tagged node inside another is still valid when its turn comes, as
    // freeing waits for the end of the frame.
    for (Node* node : FindByTag(tag)) node->Destroy();
}

std::vector<Component*> Scene::Components() const {
    std::vector<Component*> components;
    root_->CollectComponents(components);
    SortForCalling(components);
    return components;
}

void Scene::SortForCalling(std::vector<Component*>& components) {
    // The serial settles equal start orders, so the order of calls does not hang on the place in
    // the tree.
    ranges::sort(components, {}, [](Component* one) { return std::pair(one->startOrder, one->serial_); });
}

std::unique_ptr<Component> Scene::TakeLoose(Component& component) {
    const auto place = ranges::find(loose_, &component, &std::unique_ptr<Component>::get);
    if (place == loose_.end()) throw std::logic_error(NameOf(typeid(component)) + " is on a node already");
    std::unique_ptr<Component> taken = std::move(*place);
    loose_.erase(place);
    return taken;
}

// `Carry` has to take the component out of `loose_`, or this loop would not end.
void Scene::AdoptLoose() {
    while (!loose_.empty()) root_->Carry(*loose_.front());
}

void Scene::Open() {
    AdoptLoose();
    built_ = true;
    // `open_` is still false, so up to the last line `Announce` only stops routines. That is what
    // puts `OnCreated` of the whole scene before the first `OnShown`.
    RefreshShown(*root_, true);
    Create(Components());
    // Takes in the components that were made loose during `OnCreated`.
    AdoptLoose();
    open_ = true;
    Announce(Components());
}

void Scene::Welcome(Node& subtree) {
    if (!built_) return;
    std::vector<Component*> components;
    subtree.RefreshShown(subtree.parent_->shown_, components);
    // The list of changes is dropped, since `Create` announces every component of the subtree
    // anyway.
    components.clear();
    subtree.CollectComponents(components);
    SortForCalling(components);
    Create(components);
}

void Scene::Create(const std::vector<Component*>& components) {
    if (!built_) return;
    for (Component* component : components) {
        // The flag is set before the call, so a nested `Create` that meets the same component does
        // not call it twice.
        if (!std::exchange(component->created_, true)) Guarded([component] { component->OnCreated(); });
    }
    Announce(components);
}

void Scene::RefreshShown(Node& subtree, bool parentShown) {
    std::vector<Component*> changed;
    subtree.RefreshShown(parentShown, changed);
    Announce(std::move(changed));
}

void Scene::Announce(std::vector<Component*> components) {
    for (Component* component : components) {
        if (!component->IsShown()) component->StopAllRoutines();
    }
    if (!open_) return;
    SortForCalling(components);
    for (Component* component : components) {
        // An earlier one may have turned it back, or have had it told already.
        const bool shown = component->IsShown();
        // If an earlier `OnShown` hides a component that was not yet told, both values are false
        // and it hears nothing, instead of a shown followed by a hidden.
        if (!component->created_ || shown == component->toldShown_) continue;
        component->toldShown_ = shown;
        runningIsStale_ = true;
        if (shown && !component->started_) toStart_.emplace_back(component);
        Guarded([=] { shown ? component->OnShown() : component->OnHidden(); });
    }
}

void Scene::StartPending() {
    AdoptLoose();
    // A `Start` may show further components. They land in a fresh list, which leaves this loop's
    // batch intact, and the outer loop takes them in the same call.
    while (!toStart_.empty()) {
        for (const Ref<Component>& component : std::exchange(toStart_, {})) {
            // The order matters: a component hidden before its turn is passed over without being
            // marked as started, so it is queued again when it is next shown.
            if (!component || !component->toldShown_ || std::exchange(component->started_, true)) continue;
            Guarded([&] { component->Start(); });
        }
    }
}

void Scene::CollectRunning(const Node& node, std::vector<Component*>& found) const {
    if (!node.shown_) return;
    for (const auto& component : node.components_) {
        if (component->updates_ || component->updatesFixed_) found.push_back(component.get());
    }
    for (const auto& child : node.children_) CollectRunning(*child, found);
}

void Scene::CallShown(bool Component::*wants, void (Component::*call)(float), float seconds) {
    StartPending();
    if (std::exchange(runningIsStale_, false)) {
        std::vector<Component*> shown;
        CollectRunning(*root_, shown);
        SortForCalling(shown);
        running_.assign(shown.begin(), shown.end());
    }
    for (const Ref<Component>& running : running_) {
        Component* component = running.Get();
        // The list may be older than the last call made from it: an earlier component may have
        // hidden this one, or shown one that has not started yet.
        if (component == nullptr || !(component->*wants) || !component->toldShown_ || !component->started_) continue;
        Guarded([=] { (component->*call)(seconds); });
    }
}

void Scene::Step(float seconds) {
    frameSeconds_ = seconds;
    time_ += seconds;
    scheduler_->BeginFrame(time_);
    // Catches up in whole steps and leaves the rest for later frames. If the step were 0.02, a
    // first frame of 0.05 would run two and carry 0.01 over. The small allowance keeps rounding
    // from putting a due step off by a frame.
    for (; fixedTime_ + fixedStep <= time_ + 1e-6; fixedTime_ += fixedStep) {
        CallShown(&Component::updatesFixed_, &Component::FixedUpdate, fixedStep);
    }
    CallShown(&Component::updates_, &Component::Update, seconds);
    scheduler_->RunDue();
    tweens_->Step(seconds);
    StartPending();
    FreeDestroyed();
    revision_ = ++revisions;
}

void Scene::FreeDestroyed() {
    scheduler_->Sweep();
    // `OnDestroyed` may destroy more nodes, which form the next batch. The current batch stays in
    // memory until the end of its round, so its components can still reach one another.
    while (!destroyed_.empty()) {
        const auto nodes = std::exchange(destroyed_, {});
        std::vector<Component*> components;
        for (const auto& node : nodes) node->CollectComponents(components);
        for (Component* component : components) {
            if (component->created_) Guarded([component] { component->OnDestroyed(); });
        }
        std::erase_if(firstOfClass_, [](const Ref<Component>& first) { return !first; });
    }
}

void Scene::Close() {
    for (Component* component : Components()) Guarded([component] { component->OnSceneEnding(); });
    FreeDestroyed();
    // The list is gathered anew, so components whose nodes were destroyed during `OnSceneEnding`
    // are not told twice.
    for (Component* component : Components()) Guarded([component] { component->OnDestroyed(); });
}

void Scene::Settle() {
    for (Component* component : Components()) Guarded([component] { component->OnSettle(); });
}

void Scene::SetPaused(bool paused) {
    for (Component* component : Components()) {
        if (component->IsShown()) Guarded([=] { component->OnPause(paused); });
    }
}

void Scene::SetFocused(bool focused) {
    for (Component* component : Components()) {
        if (component->IsShown()) Guarded([=] { component->OnFocus(focused); });
    }
}

void Scene::Layout() {
    // A widget that asks for a size while being arranged comes back here, and must not start a
    // second pass. If an exception got past `Guarded`, the flag would stay set and no later layout
    // would run.
    if (std::exchange(layingOut_, true)) return;
    if (root_->needsArranging_ || root_->size_ != canvas_) revision_ = ++revisions;
    Guarded([this] { root_->Arrange(Rect::Around({}, canvas_)); });
    layingOut_ = false;
}

}  // namespace wm
