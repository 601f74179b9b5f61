#pragma once

#include "engine/core/Callback.h"

enum class CrossPromoType { Tapdaq };

/// One network that promotes other games.
class CrossPromoRemoteHandlerBase : public Object {
public:
    static std::unique_ptr<CrossPromoRemoteHandlerBase> Create(CrossPromoType type);

    virtual bool IsAvailable() = 0;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
    /// Calls back once: with true when the promotion was dismissed, with false when it did not appear.
    virtual void ShowCrossPromo(Callback<bool> onFinish) = 0;

protected:
    Callback<bool> onFinishCallback;
    bool isInitialized = false;
};
