#pragma once

#include "audio/sounds/SoundObject.h"

/// Hands its sound to the phone's own player under a unique id, and keeps that player up to date.
class NativeSoundObject final : public SoundObject {
public:
    void StopSound() override;
    /// Empty until it has started.
    const std::string& UniqueID() const { return uniqueID; }

private:
    static void Register(NativeSoundObject& sound, const std::string& uniqueID);
    static void Unregister(const std::string& uniqueID) { playingSounds.erase(uniqueID); }
    static void QvCallback(const std::string& uid);

    void Awake() override;
    void LateUpdate() override;
    void ApplyPause() override;
    void OnPlay() override;
    Vector3 SoundPosition() const;

    static inline int globalCounter = 0;
    static inline std::map<std::string, Ref<NativeSoundObject>> playingSounds;

    std::string uniqueID;
    Vector3 lastPosition;

    COMPONENT(NativeSoundObject, SoundObject)
};
