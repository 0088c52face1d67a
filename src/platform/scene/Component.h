#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace wm {

class Node;
// The widgets that components hold fields for, so that their headers need include only this one.
class Animator;
class Box;
class Button;
class Drawing;
class DropDown;
class Emitter;
class Graphic;
class Image;
class Label;
class PagedScrollList;
class ScrollView;
class Slider;
class TextField;
class Toggle;

/// The state and the steps of one feature. It sits on a node, and is shown and hidden with it.
///
///     class Bank : public Component {
///     public:
///         static inline Ref<Bank> Instance;  // set by the scene
///         Field<Label> amount_txt{"amount_txt"};  // filled by the screen
///         void Sign();
///     };
class Component : public Tracked {
public:
    /// The node that carries it: the scene's root, which is never hidden, unless a view `Carry`s it.
    Node& GetNode() const;
    bool IsShown() const;

    /// Runs at once up to the first wait. Dies when this component is hidden, and never starts while it is.
    RoutineId StartRoutine(Routine routine);
    /// A routine of one wait and one step.
    RoutineId After(float seconds, Action step);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    /// A delayed call. Unlike a routine it survives hiding and `StopAllRoutines`.
    void CallLater(std::string_view name, float seconds, Action call);
    /// Drops the pending calls of that name, or all of them.
    void CancelCalls(std::string_view name = {});

    /// Binds `listener` to an event that may outlive this component: once the component is gone, it hears nothing.
    template <class... Args>
    void Listen(Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> listener) {
        event.Bind([self = Ref<Component>(this), listener = std::move(listener)](Args... args) {
            if (self) listener(args...);
        });
    }

    /// "Bank.amount_txt" for each `Field` that is empty, with the names of the groups around it
    /// ("Bank.cards[1].price"), or "Bank: field 3 (Label)", counted from 1 in declaration order, for one with no name.
    std::vector<std::string> UnwiredFields() const;

protected:
    /// Once, shown or not, when the whole scene is built and wired and before anything in it is shown.
    virtual void OnCreated() {}
    /// At once on every change, also through an ancestor.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    /// Once, after the first `OnShown` and before the first frame or fixed step.
    virtual void Start() {}
    /// Every frame while shown.
    virtual void Update(float seconds);
    /// Every `Scene::fixedStep` seconds while shown.
    virtual void FixedUpdate(float seconds);
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    /// Shown or not, before a scene change or an orderly quit, while everything is still alive.
    virtual void OnSceneEnding() {}
    /// Shown or not, when the game may end without another call: book what is under way and save it. The scene goes
    /// on after it.
    virtual void OnSettle() {}
    virtual void OnDestroyed() {}

    /// Components are called in the order of their making; a lower number here goes before all that.
    int startOrder = 0;

private:
    friend class Node;
    friend class Scene;
    friend class Scheduler;
    friend class ComponentMaker;

    struct FieldRecord {
        const RefBase* field;
        const std::type_info* type;
        const char* name;
    };
    struct FieldGroupRecord {
        std::uintptr_t start;
        std::size_t size, elementSize;
        const char* name;
    };
    std::string NameOfField(const FieldRecord& record) const;

    Node* node_ = nullptr;
    std::vector<FieldRecord> fields_;
    std::vector<FieldGroupRecord> groups_;
    int serial_ = 0;
    bool created_ = false;
    bool toldShown_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool updatesFixed_ = true;
};

/// Notes the `Field`s of a component while it is constructed and hands it to the scene. Used by `Make`.
class ComponentMaker {
public:
    ComponentMaker();
    ~ComponentMaker();
    void Finish(Component* component, const void* object, std::size_t size);
    static Component* FindFirst(const std::type_info& type);

private:
    friend class RefBase;
    friend void RegisterFieldGroup(const void* start, std::size_t size, std::size_t elementSize, const char* name);
    static inline ComponentMaker* current_ = nullptr;
    ComponentMaker* outer_;
    std::vector<Component::FieldRecord> fields_;
    std::vector<Component::FieldGroupRecord> groups_;
};

/// Makes a component in the current scene. The first of its class becomes `T::Instance`, if the class declares one.
template <class T, class... Args>
T& Make(Args&&... args) {
    ComponentMaker maker;
    T* component = new T(std::forward<Args>(args)...);
    maker.Finish(component, component, sizeof(T));
    if constexpr (requires { T::Instance = component; }) {
        if (!T::Instance) T::Instance = component;
    }
    return *component;
}

/// The scene's one component of a class, made at the first asking. Screens use it, so the order in which they are
/// built does not matter: `auto& bank = The<Bank>();`
template <class T>
T& The() {
    Component* existing = ComponentMaker::FindFirst(typeid(T));
    return existing != nullptr ? static_cast<T&>(*existing) : Make<T>();
}

}  // namespace wm
