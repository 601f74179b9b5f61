/*
 * Turns the Tapdaq bridge's interstitial events into a single answer for each cross promotion. The
 * handler sets itself up on first use, stores the callback, and Finish empties it before calling
 * it.
 */
#include "services/adverts/TapdaqManagerRemoteHandler.h"

#include <utility>

#include "engine/core/Text.h"
#include "platform/adverts/QvTapdaqManager.h"

bool TapdaqManagerRemoteHandler::IsAvailable() {
    Initialize();
    Log::Info("----------------------QvTapdaqManager QvTapdaqManager.IsInterstitialAvailable {}",
              ToText(QvTapdaqManager::IsInterstitialAvailable()));
    return QvTapdaqManager::IsInterstitialAvailable();
}

void TapdaqManagerRemoteHandler::Initialize() {
    if (std::exchange(isInitialized, true)) return;
    QvTapdaqManager::Initialize();
    QvTapdaqManager::OnTapdaqInterstitialShow.Add(this, [this](bool isShown) {
        // A successful show is not yet the end: the callback then waits for the finish event.
        if (!isShown) Finish(false);
    });
    QvTapdaqManager::OnTapdaqInterstitialFinish.Add(this, [this] { Finish(true); });
}

void TapdaqManagerRemoteHandler::Shutdown() {
    isInitialized = false;
    QvTapdaqManager::OnTapdaqInterstitialShow.RemoveAll(this);
    QvTapdaqManager::OnTapdaqInterstitialFinish.RemoveAll(this);
}

void TapdaqManagerRemoteHandler::ShowCrossPromo(Callback<bool> onFinish) {
    Initialize();
    // Stored before the bridge is asked, so that an answer given inside ShowInterstitial finds it.
    onFinishCallback = std::move(onFinish);
    QvTapdaqManager::ShowInterstitial();
    Log::Info("----------------------QvTapdaqManager ShowCrossPromo");
}

void TapdaqManagerRemoteHandler::Finish(bool wasShown) {
    std::exchange(onFinishCallback, nullptr)(wasShown);
}
