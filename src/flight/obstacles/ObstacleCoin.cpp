#include "flight/obstacles/ObstacleCoin.h"

#include "audio/AudioManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/util/TransformExtension.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(ObstacleCoin)

void ObstacleCoin::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::COIN_SORTING_ORDER);
}

void ObstacleCoin::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::COIN_3);
    if (!character) return;

    StatisticsManager::AddFlightCoins(coinsCount);
    OnNeedRemove(*this);
    OnCoinGained(coinsCount);
}
