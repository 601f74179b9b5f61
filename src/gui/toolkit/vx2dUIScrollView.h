#pragma once

#include "engine/scene/Scene.h"

class vx2dUIItem;

enum class ScrollDirection { Horizontal, Vertical, ByZ };
ENUM(ScrollDirection, Horizontal, Vertical, ByZ)

/// A list that is dragged along one axis. A release flings it; past its ends it stretches and eases back; with `snap`
/// it comes to rest on a child of the content. The offset runs from 0 up to `contentLength`, or down to minus that
/// when horizontal, so rows go downward from the content's origin and pages to the right.
class vx2dUIScrollView : public Component {
public:
    Event<> OnContentPositionChange;
    /// Both carry the child snapped to. A tap raises OnFinishedSnap with none.
    Event<Transform*> OnStartSnap, OnFinishedSnap;

    Ref<Transform> contentContainer;
    Ref<vx2dUIItem> backgroundBtn;  ///< Takes the finger.
    float contentLength = 1;        ///< How far it scrolls: the content's size less the window's.
    ScrollDirection scrollDirection = ScrollDirection::Vertical;

    /// The axis along which the content moves, as an index into a vector.
    int Axis() const { return static_cast<int>(scrollDirection); }
    /// The axis along which the finger moves.
    int AxisZ() const { return std::min(Axis(), 1); }
    bool IsInverse() const { return isInverse; }

    float ContentOffsetValue() const;
    void SetContentOffsetValue(float value);
    void ResetContentPosition() { SetContentOffsetValue(0); }
    void ContentPositionChangedManually() { FireOnContentPositionChangedEvent(); }
    /// Glides until the child is at the origin; the higher the velocity, the longer it takes to settle.
    void ScrollTo(Transform& child, float velocity);
    void Stop() { isInProgress = isDown = isSnap = false; }

    bool BackgroundBtnEnabled() const { return static_cast<bool>(backgroundBtn); }
    void SetBackgroundBtnEnabled(bool value);

    /// The offset at which a fling from here would stop.
    float CalculateDestinationValue(float velocity, float min, float max) const;
    static bool OutsideLimits(float min, float max, float value) { return value < min || value > max; }
    static float LerpToZero(float from, float factor) { return from * (1 - Clamp01(factor)); }

protected:
    struct Range {
        float min, max;
    };

    void OnEnable() override;
    void OnDisable() override;

    virtual Range Limits() const;
    virtual void Down(vx2dUIItem& item);
    virtual void Up(vx2dUIItem& item);
    /// Every frame, before its touches.
    virtual void OverUpdate();
    virtual float SwipeThreshold() const;
    /// The active child nearest to that place in the content.
    virtual Transform* GetChildForSnap(float destination) const;
    virtual void FireOnContentPositionChangedEvent() { OnContentPositionChange(); }

private:
    void Drag();
    void Snap();
    void Coast(bool isOutside);
    void ReturnToLimit(float limit);
    void BeginSnap(float velocity);
    float AddChangeInputValue(float source);
    void MeasureSwipe();
    float Slowed(float velocity, bool isOutside, float deltaTime) const;
    float TouchWorldValue() const;
    /// In screen pixels, yet applied as units: lists run a little ahead of the finger, unless `speedCoof` evens it out.
    float DragDistance() const;

    bool isInverse = false;
    bool isMapScroll = false;  ///< Multiplies the finger's movement by `speedCoof`.
    float speedCoof = 0;
    float leftLimitFactor = 1;  ///< The higher, the further it stretches past the lower end.
    float rightLimitFactor = 1;
    bool momentum = true;
    bool snap = false;
    bool snapFirstLast = false;  ///< Also snaps when the fling would end beyond an end.
    int pageSize = -1;           ///< If positive, the furthest that a fling gets from where the drag began.
    float scrollSpeed = 40;
    float smoothTime = 0.1f;
    bool limitedMaxVelocity = false;
    float maxVelocity = 50;
    float SWIPE_THRESHOLD = 0.02f;
    float INPUT_CHANGE_APPLY_FACTOR = 0.5f;
    float SWIPE_VELOCITY_FACTOR = 1;
    float TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS = 5;
    float TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS = 30;
    float VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS = 1;
    float VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS = 1;
    float VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS = 5;

    bool isDown = false;
    bool isInProgress = false;
    bool isSnap = false;
    bool resetChild = false;  ///< This drag has already taken the press away from the button under it.
    float swipeVelocity = 0;
    float snapToLimitsVelocity = 0;
    float startTouchValue = 0;
    float previousTouchWorldValue = 0;
    float cachedTouchWorldValue = 0;
    float beginContentOffsetValue = 0;
    float downOffsetValue = 0;
    float fromSnapValue = 0;
    float toSnapValue = 0;
    float startSnapVelocity = 0;
    float currentSnapVelocity = 0;
    Ref<Transform> snapItem;

    COMPONENT(vx2dUIScrollView, Component, contentContainer, backgroundBtn, contentLength, scrollDirection, isInverse,
              isMapScroll, speedCoof, leftLimitFactor, rightLimitFactor, momentum, snap, snapFirstLast, pageSize,
              scrollSpeed, smoothTime, limitedMaxVelocity, maxVelocity, SWIPE_THRESHOLD, INPUT_CHANGE_APPLY_FACTOR,
              SWIPE_VELOCITY_FACTOR, TIME_FACTOR_FOR_MOVE_CONTENT_INSIDE_LIMITS,
              TIME_FACTOR_FOR_MOVE_CONTENT_OUTSIDE_LIMITS, VELOCITY_FOR_END_MOVE_CONTENT_INSIDE_LIMITS,
              VELOCITY_FOR_END_MOVE_CONTENT_OUTSIDE_LIMITS, VELOCITY_FOR_END_MOVE_CONTENT_TO_ONE_OF_LIMITS)
};
