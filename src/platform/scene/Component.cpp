/*
 * Ties components to the current scene: it starts their routines and delayed calls on the scene's
 * scheduler, registers new components and reports fields left empty. While a component is
 * constructed, the current ComponentMaker holds the records of its fields and groups. Finish
 * copies the relevant ones into the component and hands it to the scene. UnwiredFields later works
 * out names from those records by comparing addresses.
 */
#include "platform/scene/Component.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/Portable.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace wm {
namespace {

Scheduler& Tasks() { return Scene::Current().GetScheduler(); }

// Takes the step by value, so that it lives in the coroutine's own frame across the wait.
Routine WaitThen(float seconds, Action step) {
    co_await Seconds(seconds);
    step();
}

}  // namespace

Node& Component::GetNode() const { return node_ != nullptr ? *node_ : Scene::Current().Root(); }

bool Component::IsShown() const { return GetNode().IsShown(); }

// While hidden, the routine is dropped unstarted and a default id comes back.
RoutineId Component::StartRoutine(Routine routine) {
    return IsShown() ? Tasks().Start(*this, std::move(routine)) : RoutineId{};
}

RoutineId Component::After(float seconds, Action step) { return StartRoutine(WaitThen(seconds, std::move(step))); }

void Component::StopRoutine(RoutineId id) { Tasks().Stop(id); }

void Component::StopAllRoutines() { Tasks().StopRoutinesOf(*this); }

bool Component::IsRunning(RoutineId id) const { return Tasks().IsRunning(id); }

void Component::CallLater(std::string_view name, float seconds, Action call) {
    Tasks().CallLater(*this, name, seconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) { Tasks().CancelCallsOf(*this, name); }

// A component that overrides neither is called once and then left alone.
void Component::Update(float) { updates_ = false; }

// Has a flag of its own, so a component can go on with one kind of update and not the other.
void Component::FixedUpdate(float) { updatesFixed_ = false; }

std::string Component::NameOfField(const FieldRecord& record) const {
    const auto at = reinterpret_cast<std::uintptr_t>(record.field);
    std::vector<const FieldGroupRecord*> around;
    for (const FieldGroupRecord& group : groups_) {
        // The subtraction is unsigned: an address before the group wraps to a huge number, so one
        // comparison checks both ends.
        if (at - group.start < group.size) around.push_back(&group);
    }
    // Outermost first: a group begins before those inside it, or with them and is larger.
    ranges::sort(around, [](const FieldGroupRecord* a, const FieldGroupRecord* b) {
        return a->start != b->start ? a->start < b->start : a->size > b->size;
    });
    std::string name;
    for (const FieldGroupRecord* group : around) {
        if (!name.empty()) name += '.';
        name += group->name;
        // An element size of 0 marks a group that is not a list. With elements of 24 bytes, a
        // field 30 bytes in belongs to [1].
        if (group->elementSize != 0) name += fmt::format("[{}]", (at - group->start) / group->elementSize);
    }
    if (record.name != nullptr) name += (name.empty() ? "" : ".") + std::string(record.name);
    return name;
}

std::vector<std::string> Component::UnwiredFields() const {
    std::vector<std::string> unwired;
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        const FieldRecord& record = fields_[index];
        if (*record.field) continue;
        const std::string name = NameOfField(record);
        unwired.push_back(!name.empty()
                ? fmt::format("{}.{}", NameOf(typeid(*this)), name)
                : fmt::format("{}: field {} ({})", NameOf(typeid(*this)), index + 1, NameOf(*record.type)));
    }
    return unwired;
}

// Makers form a stack, because a constructor may itself Make another component. The destructor
// puts the outer one back, also when the constructor throws.
ComponentMaker::ComponentMaker() : outer_(std::exchange(current_, this)) {}

ComponentMaker::~ComponentMaker() { current_ = outer_; }

void ComponentMaker::Finish(Component* component, const void* object, std::size_t size) {
    // Takes ownership first, so the component is freed if anything below throws.
    std::unique_ptr<Component> owned(component);
    // Fields in a list on the heap may move; only those inside the object itself can be watched.
    const auto start = reinterpret_cast<std::uintptr_t>(object);
    for (const Component::FieldRecord& record : fields_) {
        // The same wrapping comparison as in NameOfField keeps only addresses within the object.
        if (reinterpret_cast<std::uintptr_t>(record.field) - start < size) component->fields_.push_back(record);
    }
    for (const Component::FieldGroupRecord& group : groups_) {
        if (group.start - start < size) component->groups_.push_back(group);
    }
    Scene& scene = Scene::Current();
    component->serial_ = ++scene.serials_;
    // Looks up before adding, so a later component of the class is entered only when no earlier
    // one is still found.
    if (FindFirst(typeid(*component)) == nullptr) scene.firstOfClass_.emplace_back(component);
    scene.loose_.push_back(std::move(owned));
}

Component* ComponentMaker::FindFirst(const std::type_info& type) {
    for (const Ref<Component>& first : Scene::Current().firstOfClass_) {
        Component* component = first.Get();
        // Compares the exact class; a derived one does not count as its base.
        if (component != nullptr && typeid(*component) == type) return component;
    }
    return nullptr;
}

}  // namespace wm
