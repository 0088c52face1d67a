#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace wm {

/// The routines and delayed calls of a scene. Components reach it through their own operations.
class Scheduler {
public:
    RoutineId Start(Component& owner, Routine routine);
    /// Puts the routine that is running now to sleep.
    void Suspend(std::coroutine_handle<> next, float seconds);
    void Stop(RoutineId id);
    void StopRoutinesOf(const Component& owner);
    bool IsRunning(RoutineId id) const;

    void CallLater(Component& owner, std::string_view name, float seconds, Action call);
    /// An empty name stands for all.
    void CancelCallsOf(const Component& owner, std::string_view name);

    /// Whatever begins to wait after this sleeps through the frame.
    void BeginFrame(double time);
    void RunDue();
    /// Frees what has ended. Not while a routine runs.
    void Sweep();

private:
    struct Task {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        std::coroutine_handle<> next;
        std::string name;
        Action call;
        double due = 0;
        std::uint64_t turn = 0;  ///< Orders the waits by their start.
        bool over = false;
    };

    Task& Add(Component& owner, Routine routine);
    void Sleep(Task& task, float seconds);
    void Resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;
    Task* running_ = nullptr;
    double time_ = 0;
    std::uint64_t turns_ = 0;
    std::uint64_t lastTurnBeforeFrame_ = 0;
};

}  // namespace wm
