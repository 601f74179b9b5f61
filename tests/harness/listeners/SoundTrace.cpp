/*
 * Writes a trace line with the item's name for every sound played.
 */
#include "audio/sounds/SoundsManager.h"
#include "harness/Trace.h"

namespace {

const Registered<TraceListener> sounds({[] {
    SoundsManager::OnItemPlayed.Add([](const SoundItem& item) { Trace::Write("sound {}", item.Name); });
}});

}  // namespace
