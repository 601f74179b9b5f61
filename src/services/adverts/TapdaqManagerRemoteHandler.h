/*
 * Declares a handler that initializes itself on first use and reports the bridge's outcome through
 * its private Finish.
 */
#pragma once

#include "services/adverts/CrossPromoRemoteHandlerBase.h"

/// Cross promotion through the Tapdaq bridge.
class TapdaqManagerRemoteHandler final : public CrossPromoRemoteHandlerBase {
public:
    bool IsAvailable() override;
    void Initialize() override;
    void Shutdown() override;
    void ShowCrossPromo(Callback<bool> onFinish) override;

private:
    void Finish(bool wasShown);
};
