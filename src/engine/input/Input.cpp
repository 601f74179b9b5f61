/*
 * Turns fed input into one steady picture per frame. Pointer, key and wheel input is only queued
 * or added up until `BeginFrame` advances the pointer, gives the touch to the game or the overlay,
 * then advances the keys and the tilt. The queries read that result until the next frame. It all
 * lives in one `state` without a lock, so feeding and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputOverlay.h"

namespace {

constexpr float WheelPerNotch = 0.1f;
constexpr float FullTilt = 0.7f;
constexpr float TiltPerSecond = 2.5f;

using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

struct PointerEvent {
    enum class Kind { Press, Move, Release, Cancel } kind;
    Vector2 position{};
};

enum class Owner { Game, Overlay };

struct State {
    // Fed input that the queries do not see yet. Pointer events may wait here for several frames,
    // as a frame takes in at most one change of the touch.
    std::deque<PointerEvent> fedPointer;
    Keys fedHeld, fedPressed;
    float fedWheel = 0;

    Vector2 position{};
    bool isFinger = false;
    std::optional<Touch> touch;
    // Decided when a touch begins and kept until it is gone; it means nothing while `touch` is
    // empty.
    Owner owner = Owner::Game;
    Keys held, pressed;
    float wheel = 0;
    float tilt = 0;
    InputOverlay* overlay = nullptr;
} state;

size_t Bit(Key key) {
    return static_cast<size_t>(key);
}

const Touch* GameTouch() {
    return state.touch && state.owner == Owner::Game ? &*state.touch : nullptr;
}

/// Applies fed events up to the first that changes the touch.
void AdvancePointer() {
    using enum PointerEvent::Kind;
    // An ended touch has had its one frame and goes. One still down restarts as Stationary, which
    // lets the loop below take in events.
    if (state.touch && !state.touch->IsDown()) state.touch.reset();
    if (state.touch) state.touch = Touch{.phase = TouchPhase::Stationary, .position = state.position};

    // A press at (10, 10), a move to (50, 10) and a release fed together come out over three
    // frames: Began, Moved by (40, 0), Ended. Events that leave the touch as it is, such as a move
    // to the same spot, do not use up a frame.
    while (!state.fedPointer.empty() && (!state.touch || state.touch->phase == TouchPhase::Stationary)) {
        const PointerEvent event = state.fedPointer.front();
        state.fedPointer.pop_front();
        const Vector2 before = state.position;
        // A release or a cancel carries no position, so the last one must stand.
        if (event.kind == Press || event.kind == Move) state.position = event.position;

        if (!state.touch) {
            if (event.kind == Press) state.touch = Touch{.phase = TouchPhase::Began, .position = state.position};
        } else if (event.kind == Release || event.kind == Cancel) {
            state.touch->phase = event.kind == Release ? TouchPhase::Ended : TouchPhase::Canceled;
        } else if (state.position != before) {
            state.touch = Touch{TouchPhase::Moved, 0, state.position, state.position - before};
        }
    }
}

void RouteTouch(bool isModal) {
    if (!state.touch) return;
    if (state.touch->phase == TouchPhase::Began) {
        state.owner = Input::IsCovered(state.position) ? Owner::Overlay : Owner::Game;
    }
    // The rest of a cancelled drag is then no more than a mouse moving about.
    if (state.owner == Owner::Game && isModal) state.touch->phase = TouchPhase::Canceled;
    if (state.owner == Owner::Overlay && state.overlay) Guarded([] { state.overlay->OnTouch(*state.touch); });
}

void AdvanceKeys(bool isModal) {
    // Taken even while modal, so that presses and notches meant for a dialog do not reach the game
    // once it closes.
    const Keys pressed = std::exchange(state.fedPressed, {});
    const float wheel = std::exchange(state.fedWheel, 0.f);
    state.pressed = isModal ? Keys() : pressed;
    // Adding `pressed` lets a key that went down and up between two frames still count as held for
    // one.
    state.held = isModal ? Keys() : state.fedHeld | pressed;
    state.wheel = isModal ? 0 : wheel;
    for (size_t bit = 0; isModal && bit < pressed.size(); ++bit) {
        if (pressed[bit] && state.overlay) Guarded([bit] { state.overlay->OnKeyPress(static_cast<Key>(bit)); });
    }
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return {GameTouch(), GameTouch() ? 1u : 0u};
}

bool Input::WasPointerPressed() {
    return GameTouch() && GameTouch()->phase == TouchPhase::Began;
}

bool Input::IsPointerHeld() {
    return GameTouch() && GameTouch()->IsDown();
}

bool Input::WasPointerReleased() {
    return GameTouch() && GameTouch()->phase == TouchPhase::Ended;
}

Vector2 Input::PointerPosition() {
    return state.position;
}

bool Input::IsPointerAFinger() {
    return state.isFinger;
}

bool Input::WasPressed(Key key) {
    return state.pressed[Bit(key)];
}

bool Input::IsHeld(Key key) {
    return state.held[Bit(key)];
}

float Input::Wheel() {
    return state.wheel;
}

Vector3 Input::Acceleration() {
    // Keeps the vector at length 1: a tilt of 0.7 gives about (0.7, -0.714, 0). The tilt only
    // moves towards targets from -0.7 to 0.7, so the root is real.
    return {state.tilt, -std::sqrt(1 - state.tilt * state.tilt), 0};
}

void Input::SetOverlay(InputOverlay* overlay) {
    state.overlay = overlay;
}

bool Input::IsCovered(Vector2 position) {
    return state.overlay && (state.overlay->IsModal() || state.overlay->Covers(position));
}

void Input::PressPointer(Vector2 position) {
    state.fedPointer.push_back({PointerEvent::Kind::Press, position});
}

void Input::MovePointer(Vector2 position) {
    // A mouse reports many times a frame; only where it got to matters.
    if (!state.fedPointer.empty() && state.fedPointer.back().kind == PointerEvent::Kind::Move) {
        // Only the newest event is replaced, so a move never slips past a press or a release.
        state.fedPointer.pop_back();
    }
    state.fedPointer.push_back({PointerEvent::Kind::Move, position});
}

void Input::ReleasePointer() {
    state.fedPointer.push_back({PointerEvent::Kind::Release});
}

void Input::CancelPointer() {
    state.fedPointer.push_back({PointerEvent::Kind::Cancel});
}

void Input::SetPointerIsFinger(bool isFinger) {
    state.isFinger = isFinger;
}

void Input::SetKey(Key key, bool isDown) {
    // A repeated "down" for a key that is already down is no new press.
    if (isDown && !state.fedHeld[Bit(key)]) state.fedPressed.set(Bit(key));
    state.fedHeld[Bit(key)] = isDown;
}

void Input::TurnWheel(float notches) {
    state.fedWheel += notches * WheelPerNotch;
}

void Input::BeginFrame(float realDeltaTime) {
    const bool isModal = state.overlay && state.overlay->IsModal();
    AdvancePointer();
    RouteTouch(isModal);
    AdvanceKeys(isModal);

    const float target = (IsHeld(Key::Right) ? FullTilt : 0) - (IsHeld(Key::Left) ? FullTilt : 0);
    const float step = TiltPerSecond * realDeltaTime;
    // Moves towards the target by at most `step`: in a frame of 0.02 s that is 0.05, so full tilt
    // takes 14 frames. The time must not be negative, or the bounds would cross. Both arrows
    // together aim at 0, as does a modal overlay.
    state.tilt = std::clamp(target, state.tilt - step, state.tilt + step);
}

void Input::Reset() {
    state = {};
}
