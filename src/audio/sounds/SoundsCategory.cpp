/*
 * The parent is looked up by name at each call, and volume and membership climb recursively: 0.5
 * under a root of 0.8 gives 0.4. The chain must not loop, or the recursion would not end.
 */
#include "audio/sounds/SoundsCategory.h"

#include "audio/sounds/SoundsManager.h"
#include "frame/app/CustomDebug.h"

const SoundsCategory* SoundsCategory::ParentCategory() const {
    if (parentCategoryName.empty()) return nullptr;
    if (soundsManager) return soundsManager->GetCategory(parentCategoryName);
    CustomDebug::LogWarning("_audioController == null");
    return nullptr;
}

float SoundsCategory::VolumeTotal() const {
    const SoundsCategory* parent = ParentCategory();
    return parent ? volume * parent->VolumeTotal() : volume;
}

bool SoundsCategory::IsWithin(std::string_view name) const {
    return Name == name || (ParentCategory() && ParentCategory()->IsWithin(name));
}
