/*
 * Fetches audio files through Http, decodes them as Ogg and shares each clip by name. A request
 * for a name that is still loading joins its waiting list, so one load answers them all. A
 * finished load enters the cache, answers those waiting and only then counts towards the budget.
 * Passing the budget starts a round of evictions, which spares what SoundsManager reports as in
 * use.
 */
#include "audio/sounds/StreamingAudioBuffer.h"

#include "audio/native/QvSoundsSettings.h"
#include "audio/sounds/SoundsManager.h"
#include "engine/core/Ranges.h"
#include "engine/net/Http.h"
#include "frame/util/PathUtils.h"

REGISTER(StreamingAudioBuffer)

namespace {

constexpr std::string_view STREAMING_ASSETS_FOLDER = "StreamingAssets";
constexpr float MB_MULTIPLIER = 9.7e-7f;

std::string AddressOf(std::string_view clipPath) {
    // "x/StreamingAssets/a/b.ogg" leaves "/a/b.ogg"; a path without the folder's name is appended
    // whole.
    const std::size_t folder = clipPath.find(STREAMING_ASSETS_FOLDER);
    if (folder != std::string_view::npos) clipPath.remove_prefix(folder + STREAMING_ASSETS_FOLDER.size());
    return PathUtils::AppendWWWFilePrefix(Resources::StreamingAssetsFolder().string()).append(clipPath);
}

// The waiting routine owns a share of the clip, which keeps it in memory until the time is up.
Routine HoldFor(float seconds, [[maybe_unused]] std::shared_ptr<AudioClip> clip) {
    co_await Seconds(seconds);
}

}  // namespace

void StreamingAudioBuffer::LoadClip(const std::string& clipName, const std::string& clipPath, bool isStreaming,
                                    OnClip onFinish) {
    if (const auto cached = cachedClips.find(clipName); cached != cachedClips.end()) {
        cached->second.UpdateLastLoadTime();
        onFinish(cached->second.Clip);
        return;
    }
    // Must be read before the next line, which creates the entry; afterwards the name would look
    // as if it were loading and no load would start.
    const bool isLoading = loadingClips.contains(clipName);
    loadingClips[clipName].push_back(std::move(onFinish));
    if (!isLoading) StartRoutine(Load(clipName, clipPath, isStreaming));
}

void StreamingAudioBuffer::UnloadClip(const std::string& audioClipNameToUnload, float time) {
    const auto removed = cachedClips.extract(audioClipNameToUnload);
    if (!removed) return;
    currentBufferSize -= removed.mapped().MemorySize;
    StartRoutine(HoldFor(time, removed.mapped().Clip));
}

void StreamingAudioBuffer::UnloadAssets() {
    if (!std::exchange(isBufferUnloadingAssets, true)) UnloadAssetsFromBuffer();
}

Routine StreamingAudioBuffer::Load(std::string clipName, std::string clipPath, bool isStreaming) {
    const std::shared_ptr<const HttpCall> call = Http::Get(AddressOf(clipPath));
    co_await Answer(call);

    const auto decoding = isStreaming ? AudioClip::Decoding::Streamed : AudioClip::Decoding::Whole;
    const std::shared_ptr<AudioClip> clip = AudioClip::FromOgg(clipName, call->response.body, decoding);
    const float size = static_cast<float>(call->response.body.size()) * MB_MULTIPLIER;
    if (clip) cachedClips[clipName] = {clip, size};
    // The list is taken out before the calls, so a callback that asks again after a failure starts
    // a new load instead of growing the list being walked.
    const auto waiting = loadingClips.extract(clipName);
    for (const OnClip& onFinish : waiting.mapped()) Guarded([&] { onFinish(clip); });
    if (clip) IncreaseBufferSize(size);
}

void StreamingAudioBuffer::IncreaseBufferSize(float newAudioClipSize) {
    currentBufferSize += newAudioClipSize;
    if (currentBufferSize > QvSoundsSettings::Instance().maxBufferSize) UnloadAssets();
}

void StreamingAudioBuffer::UnloadAssetsFromBuffer() {
    const std::vector<std::string> inUse = SoundsManager::GetUsedAudioClipNames();
    std::multimap<float, std::string> unusedByAge;
    for (const auto& [name, item] : cachedClips) {
        if (!Contains(inUse, name)) unusedByAge.emplace(item.LastLoadTime, name);
    }

    const QvSoundsSettings& settings = QvSoundsSettings::Instance();
    float freed = 0;
    float delay = 0;
    // The total is tested after each eviction, so it may overshoot. With a limit of 10 and sizes
    // 4, 5, 3 and 6, the total runs 4, 9, 12 and the fourth clip stays. The delays grow by one
    // step per clip, from 0, to spread the releases.
    for (const auto& [age, name] : unusedByAge) {
        freed += cachedClips.at(name).MemorySize;
        UnloadClip(name, delay);
        if (freed > settings.clipsSizeToUnload) break;
        delay += settings.delayToUnloadClip;
    }
    isBufferUnloadingAssets = false;
}
