#include "platform/adverts/QvAdmobManager.h"

#include "platform/adverts/QvAdmobSettings.h"
#include "platform/core/QvBridgeRegistry.h"

static const QvBridgeRegistry entry("QvAdmobManager", {&QvAdmobManager::SetUserConsent});

void QvAdmobManager::SetUserConsent(bool isConsentAvailable) {
    Call("QvAdmobSetUserConsent", {isConsentAvailable});
    isConsentSpecified = true;
}

void QvAdmobManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvAdmobSettings;
    Call("QvAdmobRegisterCallbacks", {Proxy(OnBannerClick), Proxy(OnBannerLoad)});
    Call("QvAdmobSetTestDevicesIDs", {Settings::IsTestDevicesNeeded(), Settings::TestDevicesIDs()});
    Call("QvAdmobInit", {Settings::AppKey(), Settings::UnitID(), Settings::SizeType(), Settings::PositionType()});
}

bool QvAdmobManager::IsBannerAvailable() {
    return Call<bool>("QvAdmobIsBannerAvalaible");
}

void QvAdmobManager::ShowBanner() {
    Call("QvAdmobShowBanner");
}

void QvAdmobManager::HideBanner() {
    Call("QvAdmobHideBanner");
}

void QvAdmobManager::ChangeUnitId(const std::string& unitId) {
    Call("QvAdmobChangeUnitId", {unitId});
}

void QvAdmobManager::Resize(BannerSize size, BannerPosition position) {
    Call("QvAdmobResize", {static_cast<int>(size), static_cast<int>(position)});
}

void QvAdmobManager::SetPositionType(BannerPosition position) {
    Call("QvAdmobSetPosition", {static_cast<int>(position)});
}
