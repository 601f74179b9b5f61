/*
 * Kills the penguin on touch and reports the death under the name of the obstacle's type. A level
 * file gives the row's length, which is fitted to whole tiles, and the collider is then sized from
 * the sprite.
 */
#include "flight/obstacles/ObstacleSpikes.h"

#include "audio/AudioManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "flight/characters/DeathReport.h"
#include "flight/characters/FlyingPenguinCharacter.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/TransformExtension.h"
#include "gui/toolkit/vx2dTiledSprite.h"

REGISTER(ObstacleSpikes)

void ObstacleSpikes::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::BACK_OBSTACLE_SORTING_ORDER);
}

void ObstacleSpikes::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::PRICKED);
    if (!character) return;
    character->ProcessCharacterDeath(false);
    ReportDeath(EnumName(obstacleType));
}

void ObstacleSpikes::Deserialize(std::string_view jsonString) {
    if (const auto info = JsonConvert::DeserializeObject<ObstacleSpikesInfo>(jsonString)) {
        // Each spike is a quad of its own, so a wild length would fill the memory.
        constexpr float LongestRow = 1000 * SPIKES_WIDTH;
        // Checked before anything is changed, so a refused row keeps its old size. The limit is
        // 102000 pixels, and exactly that still passes.
        if (info->spriteDimentions.x > LongestRow) throw JsonError("a row of spikes is too long");
        // A width of 250 is 2.45 tiles and becomes 2, or 204 pixels; 260 is 2.55 tiles and becomes
        // 3, or 306.
        const int tileCount = RoundToInt(info->spriteDimentions.x / SPIKES_WIDTH);
        sprite->SetDimensions({static_cast<float>(tileCount) * SPIKES_WIDTH, SPIKES_HEIGHT});
        obstacleCollider->SetSize(sprite->Dimensions() * Vector2(sprite->Scale()));
    }
}

std::string ObstacleSpikes::Serialize() const {
    // Writes the fitted size, so a row read as 250 wide is saved as 204.
    return JsonConvert::SerializeObject(ObstacleSpikesInfo{sprite->Dimensions()});
}
