#pragma once

#include <mutex>

#include "frame/app/SchedulerTask.h"
#include "frame/app/SingletonBehaviour.h"

/// Makes delayed and repeated calls on behalf of a target, for as long as that exists, active or not.
///
/// Additions and removals take effect at the start of the next update, so a task may schedule and unschedule freely,
/// and even a delay of 0 never calls at once. A task fires at most once a frame.
class Scheduler final : public SingletonBehaviour<Scheduler> {
public:
    using MethodId = SchedulerTask::MethodId;

    /// `action` is a method of the target, or a lambda that captures it. The one call that another thread may make.
    template <class Target, class Action>
    SchedulerTaskPtr CallMethodWithDelay(Target* target, Action action, float delay,
                                         bool isNeedUnscaledDeltaTime = false) {
        SchedulerTask task = MakeTask(target, std::move(action), delay, isNeedUnscaledDeltaTime);
        task.autoremove = true;
        return Add(std::move(task));
    }
    /// Harmless for null, and for a task that has ended.
    void UnscheduleTask(SchedulerTaskPtr task) { removeList.push_back(std::move(task)); }

    /// Repeats the method. If it is scheduled already, it only starts over with the new interval.
    template <class Target>
    void ScheduleMethod(Target* target, void (Target::*method)(), float interval = 0,
                        bool isNeedUnscaledDeltaTime = false) {
        Schedule(MakeTask(target, method, interval, isNeedUnscaledDeltaTime), TypeName<Target>());
    }

    void UnscheduleMethod(const Object* target, auto method) { Unschedule(Find(target, IdOf(method))); }
    void PauseMethod(const Object* target, auto method) { SetPaused(Find(target, IdOf(method)), true); }
    void UnpauseMethod(const Object* target, auto method) { SetPaused(Find(target, IdOf(method)), false); }
    void UnscheduleAllMethodForTarget(const Object* target) { Unschedule(Find(target)); }
    void PauseAllMethodForTarget(const Object* target) { SetPaused(Find(target), true); }
    void UnpauseAllMethodForTarget(const Object* target) { SetPaused(Find(target), false); }

private:
    using Tasks = std::vector<SchedulerTaskPtr>;

    template <class Target>
    static MethodId IdOf(void (Target::*method)()) {
        return static_cast<MethodId>(method);
    }

    template <class Target, class Action>
    static SchedulerTask MakeTask(Target* target, Action action, float interval, bool isUnscaled) {
        MethodId id = nullptr;
        if constexpr (requires { IdOf(action); }) id = IdOf(action);
        return {target, Bind(target, std::move(action)), id, interval, isUnscaled};
    }

    void Update() override;
    void Advance(const SchedulerTaskPtr& task);

    SchedulerTaskPtr Add(SchedulerTask task);
    void Schedule(SchedulerTask task, std::string_view targetName);
    /// The live tasks of the target, then the pending ones; with `method`, only those that call it.
    Tasks Find(const Object* target, MethodId method = nullptr);
    void Unschedule(const Tasks& tasks);
    static void SetPaused(const Tasks& tasks, bool isPaused);

    Tasks mSchedulers;
    Tasks addList;
    Tasks removeList;
    std::mutex addListMutex;

    COMPONENT(Scheduler, Component)
};
