/*
 * Fills one table of GUIDs and paths from the streaming file and answers lookups from it. Parse is
 * hooked to the moment before the first scene, and GUIDToAssetPath calls it again, so a lookup
 * that comes earlier still finds the table filled.
 */
#include "frame/data/assets/GUIDMapper.h"

#include <chrono>

#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "frame/app/CustomDebug.h"
#include "frame/util/PathUtils.h"

namespace GUIDMapper {
namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::string, std::less<>> guidMap;
bool isParse = false;

[[maybe_unused]] const bool isParsedAtStartUp = (Scene::OnBeforeFirstScene.Add(&Parse), true);

}  // namespace

void Parse() {
    // Set before reading, so a failed read is not tried again and later lookups come back empty.
    if (std::exchange(isParse, true)) return;
    const auto start = std::chrono::steady_clock::now();
    const std::string path = PathUtils::GetStreamingAssetsFile("guids");
    const auto file = Http::Get(PathUtils::AppendWWWFilePrefix(path));
    if (!file->response.IsSuccess()) return CustomDebug::LogError("GUIDMapper.Error can't find file : {}", path);

    for (const std::string_view line : Split(file->response.body, '\n')) {
        if (line.empty()) continue;
        // Of two lines with the same GUID the first stays. A line of exactly 32 characters is
        // accepted, with an empty path.
        if (line.size() < GUID_LENGTH ||
            !guidMap.emplace(line.substr(0, GUID_LENGTH), line.substr(GUID_LENGTH)).second) {
            CustomDebug::LogError("GUIDMapper.Error short or repeated line : {}", line);
        }
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    CustomDebug::Log("GUIDMapper.Parse by : {:.10f} miliseconds for {}", elapsed.count(), guidMap.size());
}

std::string GUIDToAssetPath(std::string_view guid) {
    Parse();
    if (const auto found = guidMap.find(guid); found != guidMap.end()) return found->second;
    CustomDebug::Log("GUIDMapper.Log can't find path for Guid : {}", guid);
    return {};
}

}  // namespace GUIDMapper
