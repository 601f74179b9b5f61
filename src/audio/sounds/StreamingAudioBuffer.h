#pragma once

#include "engine/scene/Scene.h"

class AudioClip;

/// Loads streamed clips and keeps them by name. Over its budget it lets go of those that nothing plays, the least
/// recently requested first.
class StreamingAudioBuffer final : public Component {
public:
    using OnClip = Callback<std::shared_ptr<AudioClip>>;

    /// Answers every request once: at once from the cache, or else after the load, with null if that failed.
    void LoadClip(const std::string& clipName, const std::string& clipPath, bool isStreaming, OnClip onFinish);
    /// It leaves the cache at once, and memory after `time`.
    void UnloadClip(const std::string& audioClipNameToUnload, float time);
    void UnloadAssets();

    bool IsCached(const std::string& clipName) const { return cachedClips.contains(clipName); }
    bool IsBufferUnloadingAssets() const { return isBufferUnloadingAssets; }

private:
    struct BufferItem {
        std::shared_ptr<AudioClip> Clip;
        float MemorySize = 0;                                    ///< Megabytes.
        float LastLoadTime = std::numeric_limits<float>::max();  ///< So one that was never asked for again goes last.

        void UpdateLastLoadTime() { LastLoadTime = static_cast<float>(Time::RealNow()); }
    };

    Routine Load(std::string clipName, std::string clipPath, bool isStreaming);
    void IncreaseBufferSize(float newAudioClipSize);
    void UnloadAssetsFromBuffer();

    std::map<std::string, BufferItem> cachedClips;
    std::map<std::string, std::vector<OnClip>> loadingClips;  ///< With all who wait for each.
    float currentBufferSize = 0;
    bool isBufferUnloadingAssets = false;

    COMPONENT(StreamingAudioBuffer, Component)
};
