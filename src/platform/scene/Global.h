#pragma once

#include <utility>

namespace wm {

/// Puts every `Global` back to its first value, as a new process would find it.
void ResetGlobals();

class GlobalBase {
protected:
    GlobalBase();
    GlobalBase(const GlobalBase&) = delete;
    ~GlobalBase() = default;

private:
    friend void ResetGlobals();
    virtual void Reset() = 0;
    GlobalBase* next_;
};

/// Process-wide state: it survives a scene change but not a restart. Every mutable static of the game is one.
///
///     static inline Global<int> index{0};
///     index = 3;   int page = index;   ++*index;
template <class T>
class Global final : GlobalBase {
public:
    Global() : Global(T()) {}
    explicit Global(T first) : first_(first), value_(std::move(first)) {}

    Global& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void Reset() override { value_ = first_; }

    const T first_;
    T value_;
};

}  // namespace wm
