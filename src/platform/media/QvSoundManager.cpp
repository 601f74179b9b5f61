/*
 * Registers the sound settings, and passes each sound error to the log and then to OnErrorSound.
 */
#include "platform/media/QvSoundManager.h"

#include "frame/app/CustomDebug.h"
#include "platform/media/QvSoundsSettings.h"

REGISTER(QvSoundsSettings)

void QvSoundManager::OnErrorSoundCallback(const std::string& error) {
    CustomDebug::Log("{}", error);
    OnErrorSound(error);
}
