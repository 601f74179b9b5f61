#pragma once

#include "engine/audio/AudioClip.h"
#include "frame/data/assets/AssetLink.h"

struct SoundItem;

enum class SoundClipType { Unknown, Clip, StreamingClip, Native };
ENUM(SoundClipType, Unknown, Clip, StreamingClip, Native)

/// One recording of a sound item, and how it is played. Pitches are in semitones and times in seconds.
struct SoundSubItem {
    std::shared_ptr<AudioClip> clip;  ///< Held in memory; without one, `clipref` is streamed.
    AssetLink<AudioClip> clipref;
    float Probability = 1;  ///< A weight among the item's sub-items.
    float Volume = 1;
    float PitchShift = 0;
    float Pan2D = 0;
    float Delay = 0;
    float RandomPitch = 0;
    float RandomVolume = 0;
    float RandomDelay = 0;
    float FadeIn = 0;
    float FadeOut = 0;
    bool AndroidIsStreaming = false;  ///< Decoded while it plays.

    SoundItem* Item = nullptr;
    float SummedProbability = -1;  ///< The share of this one and of all before it.

    SoundClipType SubItemType() const;
    std::string Name() const { return clip ? clip->Name() : clipref.Name(); }
    std::shared_ptr<AudioClip> Clip() const { return clip ? clip : clipref.GetAsset(); }

    // Each call draws anew.
    float GetPitch() const;
    float GetVolume() const;
    float GetDelay() const;

    RECORD(SoundSubItem, clip, clipref, Probability, Volume, PitchShift, Pan2D, Delay, RandomPitch, RandomVolume,
           RandomDelay, FadeIn, FadeOut, AndroidIsStreaming)
};
