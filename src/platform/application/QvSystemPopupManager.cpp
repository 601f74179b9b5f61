/*
 * Localises popup texts and keeps callbacks under generated names until they are called.
 */
#include "platform/application/QvSystemPopupManager.h"

#include "frame/util/Guid.h"
#include "gui/core/LocalisationManager.h"

std::string QvSystemPopupManager::CheckText(const std::string& value) {
    return value.empty() ? value : LocalisationManager::LocalizedStringOrSource(value);
}

std::string QvSystemPopupManager::CheckCallback(Callback<> callback) {
    if (!callback) return {};
    std::string name = Guid::New().ToString();
    sendersCallback[name] = std::move(callback);
    return name;
}

void QvSystemPopupManager::PopUpManagerCallback(const std::string& callbackName) {
    // The entry leaves the map before its callback runs, so the callback may register others, and
    // a repeated or unknown name does nothing.
    if (const auto entry = sendersCallback.extract(callbackName)) entry.mapped()();
}
