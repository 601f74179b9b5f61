#pragma once

#include "audio/sounds/SoundSubItem.h"

class SoundSettings;
struct SoundsCategory;

enum class SoundLoopMode { DoNotLoop, LoopSubitem, LoopSequence };
ENUM(SoundLoopMode, DoNotLoop, LoopSubitem, LoopSequence)

enum class SoundPickSubItemMode { Disabled, Random, RandomNotSameTwice, Sequence };
ENUM(SoundPickSubItemMode, Disabled, Random, RandomNotSameTwice, Sequence)

/// A sound as the game knows it: a name, unique over all categories, with one or more recordings.
struct SoundItem {
    static constexpr float MIN_TIME_BETWEEN_PLAY_CALLS = 0.05f;

    std::string Name;
    SoundLoopMode Loop = SoundLoopMode::DoNotLoop;  ///< Only LoopSubitem loops.
    bool DestroyOnLoad = true;
    float Volume = 1;
    SoundPickSubItemMode SubItemPickMode = SoundPickSubItemMode::RandomNotSameTwice;
    int MaxInstanceCount = 0;      ///< 0: no cap.
    bool SkipWhenExeeded = false;  ///< At the cap, drop the new sound rather than the oldest.
    float Delay = 0;
    float OverlapTime = 0;  ///< Above 0: after so long it starts over, and the old sound fades out.
    float MinTimeBetweenPlays = MIN_TIME_BETWEEN_PLAY_CALLS;
    bool overrideAudioSourceSettings = false;
    float audioSource_MinDistance = 1;
    float audioSource_MaxDistance = 500;
    Ref<SoundSettings> SoundSettingsOverride;
    std::vector<SoundSubItem> subItems;

    SoundsCategory* Category = nullptr;
    int lastChosen = -1;
    double lastPlayedTime = -1;

    /// Ties the sub-items to this item, and the item to its category.
    void Initialize(SoundsCategory& category);
    /// A time stamp from the future means that the clock was set back, and does not count.
    bool IsThrottled(double now) const {
        return lastPlayedTime > 0 && lastPlayedTime <= now && now < lastPlayedTime + MinTimeBetweenPlays;
    }
    /// Null when there is nothing to play.
    const SoundSubItem* ChooseSubItems(SoundPickSubItemMode pickMode);

    RECORD(SoundItem, Name, Loop, DestroyOnLoad, Volume, SubItemPickMode, MaxInstanceCount, SkipWhenExeeded, Delay,
           OverlapTime, MinTimeBetweenPlays, overrideAudioSourceSettings, audioSource_MinDistance,
           audioSource_MaxDistance, SoundSettingsOverride, subItems)

private:
    void ComputeNormalizedProbability();
    int ChooseRandomSubitem(bool allowSameElementTwiceInRow) const;
};
