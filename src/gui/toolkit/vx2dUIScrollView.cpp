/*
 * Turns a finger's drag into movement of contentContainer along one axis. Down records where touch
 * and content stand, and OverUpdate then picks one mode per frame, in this order: Drag while the
 * finger is down, Snap, ReturnToLimit, Coast. Up hands the measured swipeVelocity on, either to
 * Coast or, with `snap`, to a glide whose target child is found by simulating the fling in
 * advance. The flags isDown, isSnap and isInProgress choose the mode, and the position changes
 * made here pass through SetContentOffsetValue, which raises the change event.
 */
#include "gui/toolkit/vx2dUIScrollView.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gui/toolkit/vx2dUIManager.h"

REGISTER(vx2dUIScrollView)

float vx2dUIScrollView::ContentOffsetValue() const {
    // ContentOffsetValue and SetContentOffsetValue flip the sign alike, so an offset that is
    // written reads back the same.
    const float position = contentContainer->LocalPosition()[Axis()];
    return isInverse ? -position : position;
}

void vx2dUIScrollView::SetContentOffsetValue(float value) {
    Vector3 position = contentContainer->LocalPosition();
    position[Axis()] = isInverse ? -value : value;
    contentContainer->SetLocalPosition(position);
    FireOnContentPositionChangedEvent();
}

void vx2dUIScrollView::ScrollTo(Transform& child, float velocity) {
    snapItem = child;
    // OverUpdate looks at isDown first, so a finger still down would otherwise keep dragging and
    // hold up the glide.
    isDown = false;
    // BeginSnap reads snapItem, which must be set by now. The floor of 1 keeps Snap from dividing
    // by zero.
    BeginSnap(std::max(std::abs(velocity), 1.0f));
    OnStartSnap(&child);
}

void vx2dUIScrollView::SetBackgroundBtnEnabled(bool value) {
    if (!backgroundBtn) return;
    backgroundBtn->SetEnabled(value);
    if (auto* collider = backgroundBtn->GetComponent<BoxCollider>()) collider->SetEnabled(value);
}

float vx2dUIScrollView::CalculateDestinationValue(float velocity, float min, float max) const {
    // A step of zero would neither move nor slow the value, and the loop would not end.
    const float deltaTime = vx2dUIManager::DeltaTime() > 0 ? vx2dUIManager::DeltaTime() : 1.0f / 60;
    float value = ContentOffsetValue();
    const float page = static_cast<float>(pageSize);
    while (true) {
        // The steps mirror Coast: test the limits, move, then slow. With a speed of 10,
        // scrollSpeed 40 and frames of 0.02 s, the value moves 8, then 7.2, and so on, about 72 in
        // all.
        const bool isOutside = OutsideLimits(min, max, value);
        const float before = value;
        value += deltaTime * velocity * scrollSpeed;
        velocity = Slowed(velocity, isOutside, deltaTime);
        if (velocity == 0) return value;
        if (pageSize <= 0) continue;
        // A step lasts a frame, so after a slow frame a quick flick would land past the page, or, taken back at its
        // slowed speed, short of it. It stops where it left the list, or right at the page's end.
        if (isOutside) return before;
        // Measured from downOffsetValue, because AddChangeInputValue shifts
        // beginContentOffsetValue when the drag starts.
        if (std::abs(value - downOffsetValue) > page) {
            return Clamp(value, downOffsetValue - page, downOffsetValue + page);
        }
    }
}

void vx2dUIScrollView::OnEnable() {
    if (backgroundBtn) {
        Listen(backgroundBtn->OnDownUIItem, &vx2dUIScrollView::Down);
        Listen(backgroundBtn->OnUpUIItem, &vx2dUIScrollView::Up);
    }
    Listen(vx2dUIManager::Instance()->OnInputUpdate, &vx2dUIScrollView::OverUpdate);
}

void vx2dUIScrollView::OnDisable() {
    isDown = isInProgress = false;
    swipeVelocity = snapToLimitsVelocity = 0;
}

vx2dUIScrollView::Range vx2dUIScrollView::Limits() const {
    return scrollDirection == ScrollDirection::Horizontal ? Range{-contentLength, 0} : Range{0, contentLength};
}

void vx2dUIScrollView::Down(vx2dUIItem& item) {
    // Content that fits its window leaves isDown false, so the matching Up does nothing either.
    if (contentLength <= 0) return;

    startTouchValue = item.GetTouch().position[AxisZ()];
    // Equal readings make the measured speed zero until the finger moves.
    previousTouchWorldValue = cachedTouchWorldValue = TouchWorldValue();
    beginContentOffsetValue = downOffsetValue = ContentOffsetValue();
    swipeVelocity = snapToLimitsVelocity = 0;
    isInProgress = resetChild = false;
    isDown = true;
}

void vx2dUIScrollView::Up(vx2dUIItem&) {
    // Stop, ScrollTo and OnDisable also clear isDown, so a release that follows them does not
    // disturb the state they left.
    if (!std::exchange(isDown, false)) return;

    // Set for taps too: a list caught past its end still has to ease back.
    isInProgress = true;
    swipeVelocity *= SWIPE_VELOCITY_FACTOR;
    if (std::abs(DragDistance()) <= SwipeThreshold()) {
        snapItem = GetChildForSnap(0);
        OnFinishedSnap(nullptr);
        return;
    }
    if (!snap) return;

    const auto [min, max] = Limits();
    const float destination = CalculateDestinationValue(swipeVelocity, min, max);
    // A child's snap offset is minus its place in the content: offset 300 belongs to the child at
    // -300.
    snapItem = GetChildForSnap(-destination);
    if (!snapItem) return;

    if (!OutsideLimits(min, max, destination)) {
        BeginSnap(std::max(std::abs(swipeVelocity), 1.0f));
    } else if (snapFirstLast) {
        // The overshoot serves as the speed: a destination of 350 with a limit of 300 gives 50.
        BeginSnap(std::abs(destination - Clamp(destination, min, max)));
    }
    // Also raised when no glide began because the fling ends outside without snapFirstLast. Coast
    // and ReturnToLimit then move the list, and the latter raises OnFinishedSnap.
    OnStartSnap(snapItem.Get());
}

void vx2dUIScrollView::OverUpdate() {
    if (isDown) return Drag();
    if (isSnap) return Snap();
    if (!isInProgress) return;

    const auto [min, max] = Limits();
    const float offset = ContentOffsetValue();
    const bool isOutside = OutsideLimits(min, max, offset);
    if (isOutside && swipeVelocity == 0) return ReturnToLimit(Clamp(offset, min, max));
    Coast(isOutside);
}

float vx2dUIScrollView::SwipeThreshold() const {
    return vx2dUIManager::SwipeThreshold();
}

// Null if no child is active; of two equally near children the earlier one wins.
Transform* vx2dUIScrollView::GetChildForSnap(float destination) const {
    const auto distance = [&](const Transform* child) {
        return std::abs(child->LocalPosition()[AxisZ()] - destination);
    };
    Transform* nearest = nullptr;
    for (Transform* child : contentContainer->Children()) {
        if (child->GetObject().IsActiveSelf() && (!nearest || distance(child) < distance(nearest))) nearest = child;
    }
    return nearest;
}

void vx2dUIScrollView::Drag() {
    float offset = AddChangeInputValue(ContentOffsetValue());
    // Until the finger has passed SWIPE_THRESHOLD, the content stays where it is.
    if (!isInProgress) return;

    const auto [min, max] = Limits();
    if (offset < min) {
        // Without speed left, a release out here goes straight to ReturnToLimit instead of
        // coasting further.
        swipeVelocity = 0;
        // With a factor of 1 half the excess stays: 40 below the end becomes 20. A factor of 0.25
        // would give 40 inside the list, so the result is held at `min`.
        offset = std::min(offset - (offset - min) / leftLimitFactor / 2, min);
    } else if (offset > max) {
        swipeVelocity = 0;
        offset -= (offset - max) / rightLimitFactor / 2;
    }
    SetContentOffsetValue(offset);
}

void vx2dUIScrollView::Snap() {
    currentSnapVelocity = Slowed(currentSnapVelocity, false, vx2dUIManager::DeltaTime());
    // Progress is the share of speed lost: from 10 down to 4 is 0.6 of the way. Slowed drops to
    // exactly 0 at its cut-off, which makes progress 1 and ends the glide.
    const float progress = Clamp01(1 - currentSnapVelocity / startSnapVelocity);
    SetContentOffsetValue(toSnapValue * progress + fromSnapValue * (1 - progress));
    if (progress < 1) return;

    // Cleared before the event, so that a listener may call ScrollTo and keep the glide it starts.
    isSnap = isInProgress = false;
    swipeVelocity = 0;
    OnFinishedSnap(snapItem.Get());
}

void vx2dUIScrollView::Coast(bool isOutside) {
    const float deltaTime = vx2dUIManager::DeltaTime();
    const float offset = ContentOffsetValue() + swipeVelocity * deltaTime * scrollSpeed;
    swipeVelocity = Slowed(swipeVelocity, isOutside, deltaTime);
    // Outside the limits isInProgress stays set, so that the next OverUpdate can call
    // ReturnToLimit.
    if (swipeVelocity == 0 && !isOutside) isInProgress = false;
    SetContentOffsetValue(offset);
}

void vx2dUIScrollView::ReturnToLimit(float limit) {
    const float offset =
        SmoothDamp(ContentOffsetValue(), limit, snapToLimitsVelocity, smoothTime, vx2dUIManager::DeltaTime());
    // Below the end speed the list is put exactly on the limit, which also settles an overshoot
    // too small to gather speed.
    if (std::abs(snapToLimitsVelocity) >= VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS) {
        return SetContentOffsetValue(offset);
    }
    snapToLimitsVelocity = 0;
    isInProgress = false;
    SetContentOffsetValue(limit);
    if (snap && !snapFirstLast) OnFinishedSnap(snapItem.Get());
}

void vx2dUIScrollView::BeginSnap(float velocity) {
    startSnapVelocity = currentSnapVelocity = velocity;
    fromSnapValue = ContentOffsetValue();
    toSnapValue = -snapItem->LocalPosition()[AxisZ()];
    swipeVelocity = snapToLimitsVelocity = 0;
    isInProgress = false;
    isSnap = true;
}

float vx2dUIScrollView::AddChangeInputValue(float source) {
    // Without momentum swipeVelocity keeps the zero from Down, and a release does not fling.
    if (momentum) MeasureSwipe();

    float distance = DragDistance();
    if (!resetChild && std::abs(distance) > SwipeThreshold()) {
        resetChild = true;
        vx2dUIManager::Instance()->OverrideClearAllChildrenPresses(*backgroundBtn);
    }
    if (isMapScroll) distance *= speedCoof;
    if (!isInProgress) {
        if (std::abs(distance) <= SWIPE_THRESHOLD) return source;
        isInProgress = true;
        // Takes out the distance already covered, so the content does not jump: from 100 with 12
        // covered, the base becomes 88 and the target is 100 again.
        beginContentOffsetValue -= distance;
    }
    // Covers part of the gap per frame. At a factor of 0.5, an offset of 100 with a target of 103
    // becomes 101.5.
    return Lerp(source, beginContentOffsetValue + distance, INPUT_CHANGE_APPLY_FACTOR);
}

void vx2dUIScrollView::MeasureSwipe() {
    const float current = TouchWorldValue();
    // A frame in which the finger reports no movement keeps the speed of the last one that did.
    if (current != previousTouchWorldValue) cachedTouchWorldValue = std::exchange(previousTouchWorldValue, current);
    // Movement per reading, not per second; scrollSpeed scales it later, so 3 becomes 120 units a
    // second at 40.
    swipeVelocity = current - cachedTouchWorldValue;
    if (limitedMaxVelocity) swipeVelocity = Clamp(swipeVelocity, -maxVelocity, maxVelocity);
}

float vx2dUIScrollView::Slowed(float velocity, bool isOutside, float deltaTime) const {
    const float rate =
        isOutside ? TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS : TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS;
    const float slowest =
        isOutside ? VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS : VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS;
    // In 0.02 s a speed of 10 falls to 9 inside the limits and to 4 outside. The cut-off below
    // gives the fading an end.
    const float slowed = LerpToZero(velocity, deltaTime * rate);
    return std::abs(slowed) < slowest ? 0 : slowed;
}

float vx2dUIScrollView::TouchWorldValue() const {
    const Camera* camera = vx2dUIManager::GetUICameraForControl(GetObject());
    if (!camera) return 0;
    const Vector2 world(camera->ScreenToWorld(backgroundBtn->GetTouch().position));
    return GetTransform().ToLocal({world, backgroundBtn->GetTransform().Position().z})[AxisZ()];
}

float vx2dUIScrollView::DragDistance() const {
    return backgroundBtn->GetTouch().position[AxisZ()] - startTouchValue;
}
