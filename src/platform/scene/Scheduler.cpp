/*
 * Runs the coroutines and delayed calls of a scene on its clock, both kept as tasks in one list.
 * Start runs a routine at once up to its first wait, and Seconds::await_suspend then files the
 * wake time under the task in `running_`. Each frame needs BeginFrame before RunDue, since it sets
 * the time and the turn that decide what may wake. Stopping only marks a task as over; Sweep frees
 * it.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/Portable.h"
#include "platform/scene/Scene.h"

namespace wm {
namespace {

/// Sixty frames of a sixtieth must make a second, whatever the rounding.
constexpr double tolerance = 1e-5;

}  // namespace

void Seconds::await_suspend(std::coroutine_handle<> routine) const {
    Scene::Current().GetScheduler().Suspend(routine, seconds);
}

Scheduler::Task& Scheduler::Add(Component& owner, Routine routine) {
    tasks_.push_back(std::make_unique<Task>(Task{RoutineId{++turns_}, &owner, std::move(routine)}));
    return *tasks_.back();
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    if (!routine.handle_) return {};
    Task& task = Add(owner, std::move(routine));
    task.next = task.routine.handle_;
    Resume(task);
    return task.id;
}

// The outer task is put back because a routine can start another, which runs inside it. `next` may
// belong to a nested coroutine, so the end is judged by the task's own `routine`.
void Scheduler::Resume(Task& task) {
    Task* outer = std::exchange(running_, &task);
    task.next.resume();
    running_ = outer;
    if (!task.routine.handle_.done()) return;
    task.over = true;
    Guarded([&] { task.routine.await_resume(); });
}

// The fresh turn outlasts even a wait of 0: if BeginFrame noted turn 7, a wait begun afterwards
// gets 8, and RunDue passes it over until the next frame.
void Scheduler::Sleep(Task& task, float seconds) {
    task.due = time_ + (seconds > 0 ? seconds : 0);
    task.turn = ++turns_;
}

void Scheduler::Suspend(std::coroutine_handle<> next, float seconds) {
    running_->next = next;
    Sleep(*running_, seconds);
}

void Scheduler::Stop(RoutineId id) {
    for (const auto& task : tasks_) {
        if (task->id == id) task->over = true;
    }
}

// Only routines have `next`, so the owner's delayed calls stay.
void Scheduler::StopRoutinesOf(const Component& owner) {
    for (const auto& task : tasks_) {
        if (task->next && task->owner == &owner) task->over = true;
    }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->over; });
}

void Scheduler::CallLater(Component& owner, std::string_view name, float seconds, Action call) {
    Task& task = Add(owner, {});
    task.name = name;
    task.call = std::move(call);
    Sleep(task, seconds);
}

void Scheduler::CancelCallsOf(const Component& owner, std::string_view name) {
    for (const auto& task : tasks_) {
        if (!task->next && task->owner == &owner && (name.empty() || task->name == name)) task->over = true;
    }
}

void Scheduler::BeginFrame(double time) {
    time_ = time;
    lastTurnBeforeFrame_ = turns_;
}

void Scheduler::RunDue() {
    std::vector<Task*> due;
    for (const auto& task : tasks_) {
        if (task->turn <= lastTurnBeforeFrame_ && task->due <= time_ + tolerance) due.push_back(task.get());
    }
    ranges::sort(due, {}, &Task::turn);
    for (Task* task : due) {
        // Checked again, as a task run just before may have stopped this one or destroyed its
        // owner.
        if (task->over || !task->owner) continue;
        if (task->next) {
            Resume(*task);
        } else {
            task->over = true;
            Guarded(task->call);
        }
    }
}

void Scheduler::Sweep() {
    // Freeing a routine runs the destructors of its locals, so the list is put in order first.
    std::vector<std::unique_ptr<Task>> ended;
    for (auto& task : tasks_) {
        if (task->over || !task->owner) ended.push_back(std::move(task));
    }
    if (!ended.empty()) std::erase(tasks_, nullptr);
}

}  // namespace wm
