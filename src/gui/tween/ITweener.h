#pragma once

#include <string>

#include "engine/core/Callback.h"

class ITweener;
using TweenCallback = Callback<ITweener&>;

/// What a tween's callbacks see of it.
class ITweener {
public:
    virtual void AddOnFinishedDelegate(TweenCallback callback) = 0;
    /// Takes a copy of the callback that was added.
    virtual void RemoveOnFinishedDelegate(const TweenCallback& callback) = 0;
    virtual void SetOnFinishedDelegate(TweenCallback callback) = 0;
    virtual std::string TargetName() const = 0;
    virtual bool IsRun() const = 0;

protected:
    ~ITweener() = default;
};

/// What a control needs of a tween: to send it to either end, and to know when it is there.
class ITweenerMini {
public:
    virtual bool IsBeginStateSet() const = 0;
    virtual bool IsEndStateSet() const = 0;
    /// Runs from where it stands. `onFinished` replaces all earlier callbacks. On an inactive object it jumps instead.
    virtual void SetBeginState(float delay, TweenCallback onFinished) = 0;
    virtual void SetEndState(float delay, TweenCallback onFinished) = 0;
    /// A running tween goes on from there.
    virtual void SetBeginStateImmediately() = 0;
    virtual void SetEndStateImmediately() = 0;

protected:
    ~ITweenerMini() = default;
};
