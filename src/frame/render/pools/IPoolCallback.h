#pragma once

/// For a component of a pooled object that resets itself between uses. The first two reach the object and its active
/// descendants; the other two follow, and reach only the object itself.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    virtual void OnCreateFromPool() {}
    virtual void OnReturnToPool() {}
    virtual void OnPop() {}
    virtual void OnPush() {}
};
