#include "platform/adverts/QvAdmobManager.h"

#include "platform/adverts/QvAdmobSettings.h"
#include "platform/core/QvBridgeRegistry.h"

namespace {

constexpr std::string_view METHOD_INIT = "QvAdmobInit";
constexpr std::string_view METHOD_SET_USER_CONSENT = "QvAdmobSetUserConsent";
constexpr std::string_view METHOD_CHANGE_UNIT_ID = "QvAdmobChangeUnitId";
constexpr std::string_view METHOD_SET_TEST_DEVICES_IDS = "QvAdmobSetTestDevicesIDs";
constexpr std::string_view METHOD_REGISTER_CALLBACKS = "QvAdmobRegisterCallbacks";
constexpr std::string_view METHOD_IS_BANNER_AVALAIBLE = "QvAdmobIsBannerAvalaible";
constexpr std::string_view METHOD_RESIZE = "QvAdmobResize";
constexpr std::string_view METHOD_SHOW_BANNER = "QvAdmobShowBanner";
constexpr std::string_view METHOD_HIDE_BANNER = "QvAdmobHideBanner";
constexpr std::string_view METHOD_SET_POSITION = "QvAdmobSetPosition";

const QvBridgeRegistry entry("QvAdmobManager", {&QvAdmobManager::SetUserConsent});

}  // namespace

void QvAdmobManager::SetUserConsent(bool isConsentAvailable) {
    Call(METHOD_SET_USER_CONSENT, {isConsentAvailable});
    isConsentSpecified = true;
}

void QvAdmobManager::Initialize() {
    if (!PassConsentGate()) return;
    using Settings = QvAdmobSettings;
    Call(METHOD_REGISTER_CALLBACKS, {Proxy(OnBannerClick), Proxy(OnBannerLoad)});
    Call(METHOD_SET_TEST_DEVICES_IDS, {Settings::IsTestDevicesNeeded(), Settings::TestDevicesIDs()});
    Call(METHOD_INIT, {Settings::AppKey(), Settings::UnitID(), Settings::SizeType(), Settings::PositionType()});
}

bool QvAdmobManager::IsBannerAvailable() {
    return Call<bool>(METHOD_IS_BANNER_AVALAIBLE);
}

void QvAdmobManager::ShowBanner() {
    Call(METHOD_SHOW_BANNER);
}

void QvAdmobManager::HideBanner() {
    Call(METHOD_HIDE_BANNER);
}

void QvAdmobManager::ChangeUnitId(const std::string& unitId) {
    Call(METHOD_CHANGE_UNIT_ID, {unitId});
}

void QvAdmobManager::Resize(BannerSize size, BannerPosition position) {
    Call(METHOD_RESIZE, {static_cast<int>(size), static_cast<int>(position)});
}

void QvAdmobManager::SetPositionType(BannerPosition position) {
    Call(METHOD_SET_POSITION, {static_cast<int>(position)});
}
