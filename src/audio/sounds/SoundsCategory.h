#pragma once

#include "audio/sounds/SoundItem.h"

class SoundsManager;

/// A group of sound items with one volume, which multiplies with that of its parent.
struct SoundsCategory {
    std::string Name;
    float volume = 1;
    std::string parentCategoryName;  ///< Empty for a root.
    Ref<SoundSettings> SoundSettingsOverride;
    std::vector<SoundItem> AudioItems;

    SoundsManager* soundsManager = nullptr;

    const SoundsCategory* ParentCategory() const;
    void SetParentCategory(const SoundsCategory* parent) { parentCategoryName = parent ? parent->Name : ""; }
    float VolumeTotal() const;
    /// Whether this category or an ancestor has that name.
    bool IsWithin(std::string_view name) const;

    RECORD(SoundsCategory, Name, volume, parentCategoryName, SoundSettingsOverride, AudioItems)
};
