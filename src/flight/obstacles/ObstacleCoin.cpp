/*
 * Plays the pickup sound, credits the coins through a settlement, asks the level to remove the
 * coin and announces the gain.
 */
#include "flight/obstacles/ObstacleCoin.h"

#include "audio/AudioManager.h"
#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/data/Settlement.h"
#include "frame/util/TransformExtension.h"
#include "meta/statistics/StatisticsManager.h"

REGISTER(ObstacleCoin)

namespace {

const PayingFlow FlightCoinsFlow{"flight-coins", PayingFlow::ForPlayers, PayingFlow::WithTheAutosave};

}  // namespace

void ObstacleCoin::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::COIN_SORTING_ORDER);
}

void ObstacleCoin::ProcessCollision(FlyingPenguinCharacter* character, const CollisionObjectInfo& collisionInfo) {
    ObstacleBase::ProcessCollision(character, collisionInfo);
    AudioManager::PlayAudioWithKey(AudioKeys::InGame::Objects::COIN_3);
    // Without a penguin there is only the base reaction and the sound: nothing is paid and the
    // coin stays.
    if (!character) return;

    const Settled settled =
        Settle({.flow = FlightCoinsFlow,
                .goods = [this](const Settling& settling) { StatisticsManager::AddCoins(coinsCount, settling); },
                .claim = Claim::Nothing("the coin leaves the stage as it is picked up")});
    // The coin goes whether or not the payment went through; OnCoinGained is raised only for a
    // paid one.
    OnNeedRemove(*this);
    if (IsPaid(settled)) OnCoinGained(coinsCount);
}
