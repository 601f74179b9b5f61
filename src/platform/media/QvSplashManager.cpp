/*
 * Picks, loads and scales the loader picture for the current screen. GetSplashData takes the
 * candidates from QvSplashSettings, lets GetBestFitSplashScreen choose one, checks that its file
 * exists and loads it through TextureManager. The path and the picture stay in two file-level
 * variables, so a second request for the same picture does not decode it again. UnloadTexture
 * drops that shared picture along with the sprite's own.
 */
#include "platform/media/QvSplashManager.h"

#include "engine/host/Screen.h"
#include "engine/render/Texture.h"
#include "frame/app/CustomDebug.h"
#include "frame/render/textures/TextureManager.h"
#include "frame/util/PathUtils.h"
#include "gui/toolkit/vx2dSpriteFromTexture.h"

REGISTER(QvSplashSettings)

namespace {

constexpr std::string_view formatNameLoader = "loader_{}x{}";

/// The splash and then the loader ask for the same picture, and decoding it is a good part of the launch.
std::string loadedPath;
std::shared_ptr<Texture> loadedPicture;

std::string PathOf(const SplashInfo& info) {
    const std::string folder = PathUtils::AppendPathComponent(PathUtils::GetDataRoot(), "Textures/Loader");
    return PathUtils::AppendPathComponent(folder, fmt::format(formatNameLoader, info.width, info.height) + ".png");
}

}  // namespace

QvSplashManager::SplashData QvSplashManager::GetSplashData(bool /*isUseLandscapeOrientation*/) {
    std::vector<SplashInfo>& infos = QvSplashSettings::Instance().splashInfos;
    if (infos.empty()) {
        CustomDebug::LogError("There are no splash pictures to choose from");
        return {};
    }

    // The order of height and width does not matter here, because the choice goes by the longer
    // and the shorter side.
    const std::string path = PathOf(GetBestFitSplashScreen({Screen::Height, Screen::Width}, infos));
    // The texture manager would answer with a black square, to be stretched over the whole screen.
    if (!std::filesystem::exists(path)) {
        CustomDebug::LogError("The splash picture {} is missing", path);
        return {};
    }

    // The path outlives UnloadTexture, so an equal path alone does not prove that the picture is
    // still held; the null check forces a new load in that case.
    if (std::exchange(loadedPath, path) != path || !loadedPicture) {
        loadedPicture = TextureManager::LoadTexture(PathUtils::AppendWWWFilePrefix(path), /*doMipMaps=*/false);
    }
    const std::shared_ptr<Texture>& texture = loadedPicture;
    const Vector2 size(texture->Width(), texture->Height());
    // The smaller ratio makes the picture cover the screen, with the excess hanging over on one
    // axis. A 1200x1600 picture on a 600x1000 screen gives ratios of 2 and 1.6, so the scale is
    // 1.6 and the picture becomes 750x1000.
    const float scale = std::min(size.x / Screen::Width, size.y / Screen::Height);
    return {.texture = texture, .pixelsPerMeter = scale, .newResolution = size / scale};
}

void QvSplashManager::UnloadTexture(vx2dSpriteFromTexture* sprite) {
    if (!sprite) return;
    sprite->Clear();
    // Without this the cache would go on handing out a texture that is unloaded on the next line.
    loadedPicture = nullptr;
    if (sprite->texture) TextureManager::UnloadTexture(std::exchange(sprite->texture, nullptr));
}

SplashInfo QvSplashManager::GetBestFitSplashScreen(Vector2 screenSize, std::span<SplashInfo> infos) {
    const float big = std::max(screenSize.x, screenSize.y);
    const float small = std::min(screenSize.x, screenSize.y);
    const float ratio = big / small;
    // This sorts the caller's list in place, so GetSplashData leaves the settings' own list
    // reordered by closeness of shape.
    std::ranges::sort(infos, {}, [&](const SplashInfo& info) { return std::abs(ratio - info.AspectRatio()); });

    // Those of another shape all cost the same, which leaves the first, the nearest, if no shape matches.
    const SplashInfo& best = *std::ranges::min_element(infos, {}, [&](const SplashInfo& info) {
        // On an 800x1600 screen a 500x1000 picture costs 600 + 300 = 900 and a 1000x2000 one 400 +
        // 200 = 600, so the larger wins; a 600x900 one has another shape and costs infinity.
        if (!Approximately(info.AspectRatio(), ratio)) return std::numeric_limits<float>::infinity();
        return std::abs(big - info.LongSide()) + std::abs(small - info.ShortSide());
    });
    CustomDebug::Log("Loaded splash: {} : ({:.1f}, {:.1f})", best.splashName, screenSize.x, screenSize.y);
    return best;
}

SplashInfo QvSplashManager::GetBoundaryInfo(bool isGetMin, std::span<const SplashInfo> infos) {
    const auto isSmaller = [](const SplashInfo& a, const SplashInfo& b) {
        // Both sides must be smaller. Of 100x300 and 200x200 neither is smaller than the other, so
        // whichever was taken first stays.
        return a.width < b.width && a.height < b.height;
    };
    const SplashInfo* taken = &infos.front();
    for (const SplashInfo& info : infos) {
        if (isGetMin ? isSmaller(info, *taken) : isSmaller(*taken, info)) taken = &info;
    }
    return *taken;
}
