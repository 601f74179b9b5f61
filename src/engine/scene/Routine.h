#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// What a routine waits for. It goes on in the first later frame in which `isOver` holds.
struct Wait {
    std::function<bool()> isOver;  ///< None: in any case.
    bool isEndOfFrame = false;     ///< Go on after drawing, which may still be in this frame.
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// A function that runs across frames: `co_await` a Wait, or another Routine to run it to its end.
/// Nothing runs until it is given to Component::StartRoutine. Take parameters by value, and write routines as methods
/// or functions: the captures of a lambda would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = std::move(next);
            return {};
        }
        std::suspend_always await_transform(Routine routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }

        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs up to the next wait, and answers whether there is one. Passes on what the routine throws.
    bool Step();
    const Wait& CurrentWait() const;

private:
    explicit Routine(std::coroutine_handle<promise_type> initialCoroutine) : coroutine(initialCoroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};
