#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace wm {

/// A class's name as it is written, without our namespace.
std::string NameOf(const std::type_info& type);

/// Base of everything that a `Ref` can point to: nodes and components.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

private:
    friend class RefBase;
    /// Outlives the object for as long as a reference is held.
    struct Life {
        int holders = 1;
        bool alive = true;
    };
    Life* life_;
};

/// The part of `Ref` that does not depend on the type.
class RefBase {
public:
    explicit operator bool() const { return life_ != nullptr && life_->alive; }

protected:
    RefBase() = default;
    explicit RefBase(const Tracked* object);
    RefBase(const RefBase& other);
    RefBase& operator=(const RefBase& other);
    ~RefBase();

    [[noreturn]] static void ThrowMissing(const std::type_info& pointerType);
    void RegisterField(const std::type_info& pointerType, const char* name) const;

private:
    Tracked::Life* life_ = nullptr;
};

/// A pointer to a node or component that reads as none once its target is gone. Going through an empty one throws,
/// which ends the current step and is logged. `T` may be only forward-declared.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(object), object_(object) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return *this ? object_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowMissing(typeid(T*));
        return object_;
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* object_ = nullptr;
};

/// A component's reference that its screen must fill. Playtest's audit reports the ones left empty, by the name it is
/// given where it is declared: `Field<Label> amount_txt{"amount_txt"};`.
template <class T>
class Field : public Ref<T> {
public:
    explicit Field(const char* name) { this->RegisterField(typeid(T*), name); }
    /// One of a `Fields` list, named by its place in it.
    Field() { this->RegisterField(typeid(T*), nullptr); }
    using Ref<T>::operator=;
};

/// Notes the place of a member that holds fields, so that they are reported under its name.
void RegisterFieldGroup(const void* start, std::size_t size, std::size_t elementSize, const char* name);

/// A member that holds fields, a struct of them or a list, whose fields are reported under its name:
/// `FieldGroup<Gauges> partGauges{"partGauges"};` names `partGauges.fill`, and a list's `cards[1].price`.
template <class T>
class FieldGroup : public T {
public:
    template <class... Args>
    explicit FieldGroup(const char* name, Args&&... args) : T{std::forward<Args>(args)...} {
        std::size_t elementSize = 0;
        if constexpr (requires { std::tuple_size<T>::value; }) elementSize = sizeof(typename T::value_type);
        RegisterFieldGroup(static_cast<const T*>(this), sizeof(T), elementSize, name);
    }
    using T::operator=;
};

/// A list of fields, each reported as `doors[1]`.
template <class T, std::size_t N>
using Fields = FieldGroup<std::array<Field<T>, N>>;

}  // namespace wm
