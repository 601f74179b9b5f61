#include "meta/statistics/StatisticsManager.h"

#include "engine/core/Text.h"
#include "flight/consumables/ConsumableInfo.h"
#include "flight/consumables/ConsumableObject.h"
#include "flight/obstacles/ObstacleBase.h"
#include "flight/obstacles/gun/Cannonball.h"
#include "frame/app/GameManager.h"
#include "frame/app/GameSettings.h"
#include "gui/core/GUIScreen.h"
#include "meta/achievements/MicroAchievement.h"
#include "platform/analytics/QvFirebaseManager.h"
#include "platform/application/QvApplicationStateRegister.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/UserProperties.h"
#include "shop/ShopManager.h"
#include "shop/skins/SkinsPopup.h"

REGISTER(StatisticsManager)

void StatisticsManager::AddCoins(int count) {
    OnAddCoins(count);
    coins += count;
    OnCoinsChanged(coins);
}

void StatisticsManager::SubCoins(int count) {
    coins -= count;
    OnCoinsChanged(coins);
    AddToTotal(totalSpendCoins, count);
    OnSubCoins(count);
}

void StatisticsManager::AddGems(int count) {
    gems += count;
    OnGemsChaged(gems);
    OnAddGems(count);
}

void StatisticsManager::SubGems(int count) {
    gems -= count;
    OnGemsChaged(gems);
    OnSubGems(count);
}

void StatisticsManager::SetTopDistance(float value) {
    if (value > topDistance) topDistance = value;
}

void StatisticsManager::SetTotalDistance(float value) {
    totalDistance = value;
    OnTotalDistanceChange(value);
}

void StatisticsManager::SetIsSecondTutorialPhaseComplete(bool value) {
    SetTutorialPhase(1, value);
    if (value) OnSecondTutorialPhaseComplete();
}

bool StatisticsManager::IsTutorialComplete() {
    return std::ranges::all_of(tutorialPhases, &Stored<bool>::Get);
}

bool StatisticsManager::IsUseBoosterTutorialAvailable() {
    const GameSettings& settings = GameSettings::Instance();
    const bool hasUsedOne = IsFirstUseBoosterTutorialComplete;
    const bool isDue = !hasUsedOne || MatchCountWithoutUseBooster >= settings.matchCountRemindToUseBooster;
    if (!IsSecondTutorialPhaseComplete() || !isDue) return false;

    return std::ranges::any_of(ShopManager::Consumables(), [&](const auto& item) {
        const bool isSuitable = hasUsedOne || item->GetConsumablesType() == settings.tutorialBoosterType;
        return isSuitable && item->CanBuy(CurrencyType::Coins);
    });
}

void StatisticsManager::SetTotalOpenedChestCount(int value) {
    totalOpenedChestCount = value;
    OnChestOpen(value);
}

void StatisticsManager::SetInviteCount(int value) {
    InviteCountInDay += 1;
    inviteCount = value;
}

float StatisticsManager::MinutesInGame() {
    const Ref<StatisticsManager> self = InstanceIfExist();
    const float minutes = minutesInGame + (self ? self->secondsInGameOnCurrentSession / 60 : 0);
    QvFirebaseManager::SetUserProperty(UserProperties::TOTAL_MINUTES_IN_GAME, ToText(minutes));
    return minutes;
}

void StatisticsManager::CheckMinutesInGame(bool isEnteredBackground) {
    StatisticsManager& self = *Instance();
    if (isEnteredBackground) {
        minutesInGame = MinutesInGame();
        self.secondsInGameOnCurrentSession = 0;
    }
    self.isApplicationInFocus = !isEnteredBackground;
}

void StatisticsManager::Awake() {
    SingletonBehaviour::Awake();
    if (!FirstLaunchTime().Exists()) FirstLaunchTime() = GameManager::CurrentDateTime();
    // A player who had matches before days were counted has no true first day to count from.
    if (!IsNeedSendRetentionEvents.Exists()) IsNeedSendRetentionEvents = MatchCount() < 1;
}

void StatisticsManager::OnEnable() {
    Listen(GameManager::OnGameLoaded, [] { CheckRetentionEvents(false); });
    Listen(QvApplicationStateRegister::OnApplicationEnteredBackground,
           [](bool isAway) { CheckRetentionEvents(isAway); });
    Listen(GameManager::OnApplicationStop, [] { CheckMinutesInGame(true); });
    Listen(GameManager::OnGameSuspend, [](bool isAway, TimeSpan) { CheckMinutesInGame(isAway); });
    Listen(MicroAchievement::OnReaching, &StatisticsManager::MicroAchievement_OnReaching);
    Listen(GUIScreen::OnScreenShow, &StatisticsManager::GUIScreen_OnScreenShow);
    Listen(SkinsPopup::OnChangeSkin, [](SkinType skin) { ChoosingSkinType = skin; });
    Listen(ConsumableObject::OnUsedConsumableObject, &StatisticsManager::ConsumableObject_OnUsedConsumableObject);
    Listen(ObstacleBase::OnCollision, &StatisticsManager::ObstacleBase_OnCollision);
    Listen(Cannonball::OnCollisionWithCharacter, [this] { ++collisions.cannonball; });
}

void StatisticsManager::Update() {
    if (isApplicationInFocus) secondsInGameOnCurrentSession += Time::UnscaledDelta();
}

void StatisticsManager::MicroAchievement_OnReaching(MicroAchievement& achievement) {
    if (achievement.AchievementLevel() == 1) AchievementsOpen += 1;
}

void StatisticsManager::GUIScreen_OnScreenShow(GUIScreen& screen) {
    if (screen.ScreenType() == GUIScreenType::Roulette) {
        totalOpenedChestCount += 1;
        OnChestOpen(totalOpenedChestCount);
    }
}

void StatisticsManager::ConsumableObject_OnUsedConsumableObject() {
    MatchCountWithoutUseBooster = 0;
    IsFirstUseBoosterTutorialComplete = true;
}

void StatisticsManager::ObstacleBase_OnCollision(ObstacleBase& obstacle) {
    switch (obstacle.GetObstacleType()) {
        case ObstacleTypes::Spikes: ++collisions.spikes; break;
        case ObstacleTypes::Trampoline: ++collisions.trampoline; break;
        case ObstacleTypes::SnowPlatform: ++collisions.snowPlatform; break;
        case ObstacleTypes::StickyWall: ++collisions.stickyWall; break;
        default: break;
    }
}
