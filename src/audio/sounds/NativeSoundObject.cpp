/*
 * Each start gets a fresh id, under which the sound is entered in a static map. All later calls to
 * the native player carry that id, and its stop report finds the sound through the map. Stopping
 * removes the entry, so a report that arrives afterwards is ignored.
 */
#include "audio/sounds/NativeSoundObject.h"

#include "audio/native/QvSoundManager.h"
#include "audio/sounds/SoundSubItem.h"
#include "frame/app/CustomDebug.h"

REGISTER(NativeSoundObject)

void NativeSoundObject::StopSound() {
    SoundObject::StopSound();
    QvSoundManager::StopSound(uniqueID);
    Unregister(uniqueID);
}

void NativeSoundObject::Register(NativeSoundObject& sound, const std::string& uniqueID) {
    if (!playingSounds.emplace(uniqueID, sound).second) {
        CustomDebug::LogError("register Native Sound Object twice : {}", sound.GetObject().Name());
    }
}

void NativeSoundObject::QvCallback(const std::string& uid) {
    const auto found = playingSounds.find(uid);
    if (found == playingSounds.end()) return;
    found->second->isPlaying = false;
    found->second->onStopCallback();
}

void NativeSoundObject::Awake() {
    SoundObject::Awake();
    // Removing before adding keeps one shared subscription, however many sounds wake up.
    QvSoundManager::OnStoppedSound.Remove(&QvCallback);
    QvSoundManager::OnStoppedSound.Add(&QvCallback);
}

void NativeSoundObject::LateUpdate() {
    const Vector3 position = GetTransform().Position();
    // The exchange stands first so that the position is stored even when isDirty alone would
    // suffice. This must run before the base call, which clears isDirty.
    if (std::exchange(lastPosition, position) != position || isDirty) {
        const Vector3 at = SoundPosition();
        QvSoundManager::UpdateSound(uniqueID, TotalVolume(), pitch, loop, at.x, at.y, at.z, minDistance, maxDistance,
                                    spatialBlend);
    }
    SoundObject::LateUpdate();
}

void NativeSoundObject::ApplyPause() {
    QvSoundManager::PauseSound(uniqueID, IsPaused());
}

void NativeSoundObject::OnPlay() {
    const AssetLink<AudioClip>& link = SubItem().clipref;
    // The counter keeps two plays of one clip apart, as in "guid__7" and "guid__8".
    uniqueID = fmt::format("{}__{}", link.AssetGUID(), ++globalCounter);
    const Vector3 at = SoundPosition();
    QvSoundManager::PlaySound(uniqueID, link.StreamingAssetPath(), TotalVolume(), pitch, loop, at.x, at.y, at.z,
                              minDistance, maxDistance, spatialBlend);
    Register(*this, uniqueID);
}

Vector3 NativeSoundObject::SoundPosition() const {
    const Vector3 position = GetTransform().Position();
    return overrideZAxis ? Vector3(position.x, position.y, zAxisPosition) : position;
}
