/*
 * Makes the waits that a routine can yield, and steps a routine through them with the innermost
 * nested one first.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Time.h"

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    return {.isEndOfFrame = true};
}

Wait Seconds(float seconds) {
    return {[end = Time::Now() + seconds] { return Time::Now() >= end; }};
}

Wait RealSeconds(float seconds) {
    return {[end = Time::RealNow() + seconds] { return Time::RealNow() >= end; }};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

bool Routine::Step() {
    promise_type& promise = coroutine.promise();
    // A nested routine that ends lets its parent go on in the same call. If the parent then awaits
    // another, the loop steps that too, since a new routine is suspended before its first line.
    do {
        if (promise.inner && promise.inner->Step()) return true;
        promise.inner.reset();
        coroutine.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
    return !coroutine.done();
}

const Wait& Routine::CurrentWait() const {
    const promise_type& promise = coroutine.promise();
    return promise.inner ? promise.inner->CurrentWait() : promise.wait;
}
