/*
 * Advances timed tasks once a frame and calls those that are due. Additions and removals wait in
 * lists of their own until the next Update, so the main list never changes while it is walked. The
 * mutex guards the list of additions, which another thread may fill.
 */
#include "frame/app/Scheduler.h"

#include "frame/app/CustomDebug.h"

REGISTER(Scheduler)

void Scheduler::Update() {
    {
        const std::scoped_lock lock(addListMutex);
        std::ranges::move(addList, std::back_inserter(mSchedulers));
        addList.clear();
    }
    // Removal follows the merge, so a task added and unscheduled within one frame is dropped
    // before it can run.
    for (const SchedulerTaskPtr& task : removeList) std::erase(mSchedulers, task);
    removeList.clear();

    for (const SchedulerTaskPtr& task : mSchedulers) Advance(task);
}

void Scheduler::Advance(const SchedulerTaskPtr& task) {
    if (!IsLive(task->target) || task->paused) return;
    task->elapsed += task->isNeedUnscaledDeltaTime ? Time::UnscaledDelta() : Time::Delta();
    if (task->elapsed < task->interval) return;

    // Keeps the remainder, so lateness does not add up: with an interval of 0.1, a frame of 0.35
    // fires once and leaves 0.25 for the following frames.
    task->elapsed -= task->interval;
    Guarded(task->method);
    if (task->autoremove) UnscheduleTask(task);
}

SchedulerTaskPtr Scheduler::Add(SchedulerTask task) {
    const std::scoped_lock lock(addListMutex);
    return addList.emplace_back(std::make_shared<SchedulerTask>(std::move(task)));
}

void Scheduler::Schedule(SchedulerTask task, std::string_view targetName) {
    const Tasks existing = Find(task.target.Get(), task.methodId);
    for (const SchedulerTaskPtr& match : existing) {
        CustomDebug::Log("Scheduler: update interval for method {} from: {} to: {}", targetName, match->interval,
                         task.interval);
        match->interval = task.interval;
        match->elapsed = 0;
    }
    if (existing.empty()) Add(std::move(task));
}

Scheduler::Tasks Scheduler::Find(const Object* target, MethodId method) {
    const std::scoped_lock lock(addListMutex);
    Tasks found;
    for (const Tasks* list : {&mSchedulers, &addList}) {
        std::ranges::copy_if(*list, std::back_inserter(found), [&](const SchedulerTaskPtr& task) {
            // Tasks made from lambdas have a null id, so only a search by target alone finds them.
            return task->target == target && (!method || task->methodId == method);
        });
    }
    return found;
}

void Scheduler::Unschedule(const Tasks& tasks) {
    std::ranges::copy(tasks, std::back_inserter(removeList));
}

void Scheduler::SetPaused(const Tasks& tasks, bool isPaused) {
    for (const SchedulerTaskPtr& task : tasks) task->paused = isPaused;
}
