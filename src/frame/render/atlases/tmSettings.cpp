/*
 * Supplies the built-in platforms and settles which one main textures and lightmaps use. The
 * choice is made at the first request and stored in the settings object for later calls.
 */
#include "frame/render/atlases/tmSettings.h"

#include "engine/host/Screen.h"
#include "frame/render/atlases/tmUtility.h"

REGISTER(tmSettings)

namespace {

constexpr const char* HD = "Android HD";
constexpr const char* FullHD = "Android FullHD";
constexpr const char* QuadHD = "Android QuadHD";

// A name that is already set wins. If the wanted platform is not listed, chosen stays empty and
// the next call searches again.
const tmPlatform& ChosenOr(tmPlatform& chosen, std::string_view name, std::string_view purpose) {
    if (!chosen.name.empty()) return chosen;
    if (const tmPlatform* platform = tmSettings::GetPlatformWithName(name)) chosen = *platform;
    CustomDebug::Log("{} platform : {}", purpose, chosen.name);
    return chosen;
}

}  // namespace

std::vector<tmPlatform> tmSettings::DefaultPlatforms() {
    return {{HD, "@hd", 1.5f, tmUtility::NewGUID()},
            {FullHD, "@fhd", 2.25f, tmUtility::NewGUID()},
            {QuadHD, "@qhd", 3, tmUtility::NewGUID()}};
}

const tmPlatform* tmSettings::GetPlatformWithName(std::string_view name) {
    const auto found = std::ranges::find(allPlatfrorms(), name, &tmPlatform::name);
    // Points into texturePlatforms, so it is valid only until that list changes.
    return found == allPlatfrorms().end() ? nullptr : &*found;
}

const tmPlatform& tmSettings::CurrentPlatform() {
    return ChosenOr(currentPlatform, FullHD, "texture");
}

const tmPlatform& tmSettings::LightmapPlatform() {
    // A height of 1080 gives full HD, and 1400 already gives quad HD.
    return ChosenOr(lightmapPlatform, Screen::Height < 1000 ? HD : Screen::Height < 1400 ? FullHD : QuadHD, "lightmap");
}
