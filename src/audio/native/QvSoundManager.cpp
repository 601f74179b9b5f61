/*
 * An error from the native player is logged first, then raised to subscribers.
 */
#include "audio/native/QvSoundManager.h"

#include "audio/native/QvSoundsSettings.h"
#include "frame/app/CustomDebug.h"

REGISTER(QvSoundsSettings)

void QvSoundManager::OnErrorSoundCallback(const std::string& error) {
    CustomDebug::Log("{}", error);
    OnErrorSound(error);
}
