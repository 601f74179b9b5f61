/*
 * Gathers the balance numbers in one singleton that game code reads through Instance(), as Level
 * does to price a flight. The initialisers are the defaults for values that nothing else sets.
 */
#pragma once

#include "engine/core/Curve.h"
#include "flight/consumables/ConsumablesType.h"
#include "frame/app/ScriptableSingleton.h"

/// The game's balance. data/settings/GameSettings.yaml explains the values.
struct GameSettings final : ScriptableSingleton<GameSettings> {
    // Level::CalculateResultCoin multiplies the distance by this before rounding up: at 0.5 a
    // distance of 130 is worth 65 and yields 70.
    float distanceMoneyCoeff = 0.5f;
    float baseValueMultiplier = 0.05f;
    float treasureChestCollisionCoeff = 1;
    float rouletteSmallCoinsCoeff = 0.5f;
    float rouletteMediumCoinsCoeff = 1;
    float rouletteLargeCoinsCoeff = 1.5f;
    float dailyGiftSmallCoinsCoeff = 0.5f;
    float dailyGiftMediumCoinsCoeff = 1;
    float dailyGiftLargeCoinsCoeff = 1.5f;
    int minimumCoinsForLevel = 10;
    float handfulCoinMultiplier = 1;
    float stackCoinMultiplier = 1;
    float caseCoinMultiplier = 1;
    float chestCoinMultiplier = 1;
    float freeValueMultiplier = 0.1f;
    float firstTutorialThrowAngle = 0;
    float secondTutorialThrowAngle = 0;
    // The empty braces give it the enumerator value zero instead of leaving it undetermined.
    ConsumablesType tutorialBoosterType{};
    int matchCountRemindToUseBooster = 0;
    float gravityInfluence = 20;
    float offlineCoinsMaxValue = 0;
    float offlineCoinsMinValue = 0;
    Curve offlineCoinsCurve;

    // Names the same fields as above in the same order, so a change to one list belongs in the
    // other too.
    FIELDS(GameSettings, Object, distanceMoneyCoeff, baseValueMultiplier, treasureChestCollisionCoeff,
           rouletteSmallCoinsCoeff, rouletteMediumCoinsCoeff, rouletteLargeCoinsCoeff, dailyGiftSmallCoinsCoeff,
           dailyGiftMediumCoinsCoeff, dailyGiftLargeCoinsCoeff, minimumCoinsForLevel, handfulCoinMultiplier,
           stackCoinMultiplier, caseCoinMultiplier, chestCoinMultiplier, freeValueMultiplier, firstTutorialThrowAngle,
           secondTutorialThrowAngle, tutorialBoosterType, matchCountRemindToUseBooster, gravityInfluence,
           offlineCoinsMaxValue, offlineCoinsMinValue, offlineCoinsCurve)
};
