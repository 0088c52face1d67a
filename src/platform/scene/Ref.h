#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>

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
    void RegisterField(const std::type_info& pointerType) const;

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

/// A component's reference that its screen must fill. Playtest's audit reports the ones left empty.
template <class T>
class Field : public Ref<T> {
public:
    Field() { this->RegisterField(typeid(T*)); }
    using Ref<T>::operator=;
};

}  // namespace wm
