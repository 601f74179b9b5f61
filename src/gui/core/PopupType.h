/*
 * Numbers the popups, so that GUIPopupManager can find a template by type and recognise a request
 * for the one already active. Renaming a value also changes what analytics receives.
 */
#pragma once

#include "engine/core/Describe.h"

/// The kinds of popup. Analytics events carry these names.
enum class PopupType {
    // What a GUIPopup has until its own type is set.
    None = 0,
    RateUs = 1,
    DoubleCoins = 2,
    MoneyFlying = 3,
    MoneyOffline = 4,
    // The same number as GUIScreenType::Settings, but the two enums do not match in general: Pause
    // is 15 here and 3 there.
    Settings = 5,
    Like = 6,
    Comment = 7,
    Invite = 8,
    Subscribe = 9,
    NoInternet = 10,
    NoVideo = 11,
    Restore = 12,
    SecondChest = 13,
    SubscriptionReward = 14,
    Pause = 15,
    Subscription = 16,
    SubscriptionFoolish = 17,
    SubscriptionFoolishFull = 18,
    MiniBank = 19,
    Revive = 20,
    DailyQuest = 21,
    TreasureChest = 22,
    AbilityTutorial = 23,
    SettingsWithoutPrivate = 24,
    Ooops = 25,
    HeartsBankPopup = 26,
    SelectAge = 27,
    Skins = 28,
    ResultLose = 29,
};
ENUM(PopupType, None, RateUs, DoubleCoins, MoneyFlying, MoneyOffline, Settings, Like, Comment, Invite, Subscribe,
     NoInternet, NoVideo, Restore, SecondChest, SubscriptionReward, Pause, Subscription, SubscriptionFoolish,
     SubscriptionFoolishFull, MiniBank, Revive, DailyQuest, TreasureChest, AbilityTutorial, SettingsWithoutPrivate,
     Ooops, HeartsBankPopup, SelectAge, Skins, ResultLose)
