#pragma once

#include <functional>
#include <vector>

namespace wm {

using Action = std::function<void()>;

/// Logs the exception being handled. Call it only inside a catch block.
void ReportFailure() noexcept;

/// Runs one step of the game: an error thrown in it is logged and ends that step alone.
template <class Step>
void Guarded(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
        ReportFailure();
    }
}

/// Calls its listeners in order, each as a step of its own. A listener may change the list while it runs.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    /// Adds a listener for good: this is how a screen binds an operation.
    void Bind(Listener listener) {
        if (listener) listeners_.insert(listeners_.begin() + bound_++, std::move(listener));
    }
    /// Adds a listener that `Clear` removes again.
    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.resize(bound_); }
    /// `Clear`, then `Add`.
    void Replace(Listener listener) {
        Clear();
        Add(std::move(listener));
    }
    bool IsEmpty() const { return listeners_.empty(); }

    void operator()(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners) Guarded([&] { listener(args...); });
    }

private:
    std::vector<Listener> listeners_;
    int bound_ = 0;
};

}  // namespace wm
