/*
 * Gives the sound keys and category names as compile-time constants, so that a mistyped name fails
 * to build instead of missing its sound at run time. The nested namespaces only sort the keys and
 * are no part of them: `AudioKeys::InGame::Bear::DONK` is plain "donk". `AudioManager` hands a key
 * alone to `SoundsManager`, so all groups share one pool of names, and equal strings in two groups
 * would mean the same sound. The views point at string literals, so they stay valid for the whole
 * run and can be kept without copying.
 */
#pragma once

/// The names of the sound items in data/templates/managers/SoundsManager.yaml.

#include <string_view>

namespace AudioKeys::Category {
// Must equal the name of `AudioCategory::Music`. `AudioManager` sets the music volume by the
// enum's name but exempts music from the sounds switch by this constant. Were it "music",
// switching the sounds off would find "Music" missing from the exempt list and silence the music
// too.
inline constexpr std::string_view MUSIC = "Music";
// Exempt from the sounds switch in the same way, so it must match its enum name as well.
inline constexpr std::string_view RADIO_MUSIC = "RadioMusic";
// Inside this namespace, `UI` means this constant and hides the namespace `AudioKeys::UI`. From
// outside, write `Category::UI` for the category and `UI::` for the keys.
inline constexpr std::string_view UI = "UI";
// The value follows the case of `AudioCategory::InGame`, not that of the constant.
inline constexpr std::string_view INGAME = "InGame";
}  // namespace AudioKeys::Category

namespace AudioKeys::Music {
// A track played through `AudioManager::PlayMusic` needs a second sound item named after it with
// "_radio" appended, because the twin's key is built from this string and not looked up in
// `RadioMusic`. "KR4_fly_end" leads to "KR4_fly_end_radio". Renaming a track therefore means
// renaming both items and both constants.
inline constexpr std::string_view KR4_FLY_END = "KR4_fly_end";
inline constexpr std::string_view KR4_FLY_NEW_RECORD = "KR4_fly_new_record";
inline constexpr std::string_view KR4_FLY_THEME_2 = "KR4_fly_theme_2";
inline constexpr std::string_view KR4_MAIN_MENU_THEME = "KR4_main_menu_theme";
// `AudioManager::PlayMenuMusic` plays this one first and names `KR4_MAIN_MENU_THEME` as the track
// to follow when it ends.
inline constexpr std::string_view KR4_MAIN_MENU_THEME_INTRO = "KR4_main_menu_theme_intro";
inline constexpr std::string_view KR4_NEW_LOCATION = "KR4_new_location";
inline constexpr std::string_view KR4_TRANSITION = "KR4_transition";
inline constexpr std::string_view KR4_TRANSITION_LOOP = "KR4_transition_loop";
}  // namespace AudioKeys::Music

namespace AudioKeys::RadioMusic {
// The constants repeat the names in `Music` and differ only in value, so code that uses both
// groups has to qualify them. Each value is its counterpart plus the suffix that
// `AudioManager.cpp` holds as `RadioSuffix`; a change to one has to be made in the other.
inline constexpr std::string_view KR4_FLY_END = "KR4_fly_end_radio";
inline constexpr std::string_view KR4_FLY_NEW_RECORD = "KR4_fly_new_record_radio";
inline constexpr std::string_view KR4_FLY_THEME_2 = "KR4_fly_theme_2_radio";
inline constexpr std::string_view KR4_MAIN_MENU_THEME = "KR4_main_menu_theme_radio";
// The suffix comes last, after "_intro", since it is appended to the whole key.
inline constexpr std::string_view KR4_MAIN_MENU_THEME_INTRO = "KR4_main_menu_theme_intro_radio";
inline constexpr std::string_view KR4_NEW_LOCATION = "KR4_new_location_radio";
inline constexpr std::string_view KR4_TRANSITION = "KR4_transition_radio";
inline constexpr std::string_view KR4_TRANSITION_LOOP = "KR4_transition_loop_radio";
}  // namespace AudioKeys::RadioMusic

namespace AudioKeys::InGame::Bear {
inline constexpr std::string_view DONK = "donk";
inline constexpr std::string_view PUSHING = "pushing";
inline constexpr std::string_view SWINGS_3 = "swings_3";
// The string is what the lookup goes by, so its spelling can change only together with the item's
// name.
inline constexpr std::string_view TAKE_PINGUIN = "take_pinguin";
inline constexpr std::string_view THROW = "throw";
inline constexpr std::string_view WHOOSH_SWISH_HIGH_FAST = "whoosh_swish_high_fast";
inline constexpr std::string_view WHOOSH_SWISH_SMALL = "whoosh_swish_small";
// The end of this key is in capitals, which the constant's name can't show. Copy the value, not
// the name, when searching the data.
inline constexpr std::string_view BACK_PACK_NEW = "back_pack_NEW";
inline constexpr std::string_view BEAR_SCRATCH = "bear_scratch";
inline constexpr std::string_view HULK = "hulk";
inline constexpr std::string_view ICECREAM = "icecream";
inline constexpr std::string_view ROBOT = "robot";
inline constexpr std::string_view SELFIE = "selfie";
inline constexpr std::string_view BEAR_DANCE_1 = "bear_dance_1";
inline constexpr std::string_view BEAR_DANCE_2 = "bear_dance_2";
inline constexpr std::string_view BEAR_DANCE_3 = "bear_dance_3";
inline constexpr std::string_view BEAR_DANCE_4 = "bear_dance_4";
inline constexpr std::string_view BEAR_HOOTENANNY_2 = "bear_hootenanny_2";
inline constexpr std::string_view BEAR_HYPE = "bear_hype";
inline constexpr std::string_view BEAR_ZANDRELO = "bear_zandrelo";
inline constexpr std::string_view BEAR_TAKE_THE_L = "bear_take_the_l";
inline constexpr std::string_view DUMBBEL = "dumbbel";
inline constexpr std::string_view BEAR_DAB = "bear_dab";
}  // namespace AudioKeys::InGame::Bear

namespace AudioKeys::InGame::Objects {
// The number is part of the key, not an index: no code here counts through variants, and no first
// one is declared.
inline constexpr std::string_view BAT_PUNCH_2 = "bat_punch_2";
inline constexpr std::string_view PING_HELP = "ping_help";
inline constexpr std::string_view PING_SAVE = "ping_save";
inline constexpr std::string_view PING_SAVE2 = "ping_save2";
inline constexpr std::string_view PUNCH_GRIT_WET_IMPACT_03 = "punch_grit_wet_impact_03";
inline constexpr std::string_view LIDERBOARD = "liderboard";
inline constexpr std::string_view PRICKED = "pricked";
inline constexpr std::string_view TRAMPOLINE = "trampoline";
inline constexpr std::string_view COIN_3 = "coin_3";
inline constexpr std::string_view CANNON = "cannon";
inline constexpr std::string_view GULL_2 = "gull_2";
inline constexpr std::string_view CAGE_BREAK = "cage_break";
}  // namespace AudioKeys::InGame::Objects

namespace AudioKeys::InGame::Penguin {
// Three independent keys; choosing among them is up to the caller.
inline constexpr std::string_view PENGUIN_EMO_1 = "penguin_emo_1";
inline constexpr std::string_view PENGUIN_EMO_2 = "penguin_emo_2";
inline constexpr std::string_view PENGUIN_EMO_3 = "penguin_emo_3";
inline constexpr std::string_view WALL = "wall";
inline constexpr std::string_view SPLASH = "splash";
inline constexpr std::string_view WATER_SLAP_3 = "water_slap_3";
// A different key from `WALL` above, so `PlaySingleAudioWithKey` for one is not held back while
// the other plays.
inline constexpr std::string_view PENGUIN_WALL = "penguin_wall";
inline constexpr std::string_view PENGUIN_TONGUE = "penguin_tongue";
inline constexpr std::string_view SAND = "sand";
inline constexpr std::string_view ICE_BREAK = "ice_break";
inline constexpr std::string_view CHEST_UP = "chest_up";
inline constexpr std::string_view CHEST_DOWN = "chest_down";
inline constexpr std::string_view PENGUIN_FLY = "penguin_fly";
inline constexpr std::string_view REPLICS = "replics";
inline constexpr std::string_view ABILITY_PHRASE = "ability_phrase";
inline constexpr std::string_view ABILITY_FALL = "ability_fall";
inline constexpr std::string_view ABILITY_STAY = "ability_stay";
inline constexpr std::string_view PEAK_WINGS = "peak_wings";
// Not the same sound item as `UI::CLAIMCOINS`, whose key is "ClaimCoins".
inline constexpr std::string_view CLAIM_COINS = "claim_coins";
inline constexpr std::string_view POOF_LOW = "poof_low";
inline constexpr std::string_view POOF_BIG = "poof_big";
inline constexpr std::string_view STICKY_WALL = "sticky_wall";
inline constexpr std::string_view TUBE = "tube";
}  // namespace AudioKeys::InGame::Penguin

namespace AudioKeys::InGame::PenguinsScenes {
inline constexpr std::string_view BLINK = "blink";
inline constexpr std::string_view GLOVE = "glove";
inline constexpr std::string_view LICK = "lick";
inline constexpr std::string_view SNEEZE = "sneeze";
inline constexpr std::string_view FIGHT = "fight";
inline constexpr std::string_view FIVE = "five";
inline constexpr std::string_view RATE = "rate";
}  // namespace AudioKeys::InGame::PenguinsScenes

namespace AudioKeys::UI {
// The keys in this group mix capitalised and lower-case styles, such as "RollUp" beside
// "roll_spin", so the case can't be worked out from the constant.
inline constexpr std::string_view AMAZING = "Amazing";
// The key ends in a 1 that the constant leaves out, while `BUTTON_PRESS3` keeps its digit.
inline constexpr std::string_view BUTTON_PRESS = "button_press1";
inline constexpr std::string_view BUTTON_PRESS3 = "button_press3";
inline constexpr std::string_view BUTTON_X_V1 = "button_x_v1";
inline constexpr std::string_view BUTTONUPGRADE1 = "ButtonUpgrade1";
inline constexpr std::string_view BUTTONUPGRADE2 = "ButtonUpgrade2";
inline constexpr std::string_view CLAIMCOINS = "ClaimCoins";
// The size is chosen by the caller. Besides the three here, `COINS_VERY_SMALL` further down
// belongs to the same series of names.
inline constexpr std::string_view COINS_FEW = "coins_few";
inline constexpr std::string_view COINS_MANY = "coins_many";
inline constexpr std::string_view COINS_MIDDLING = "coins_middling";
inline constexpr std::string_view CURTAIN_APPEAR = "curtain_appear";
inline constexpr std::string_view CURTAIN_DISAPPEAR = "curtain_disappear";
inline constexpr std::string_view DIAMOND_MEMBERSHIP = "diamond_membership";
inline constexpr std::string_view KO_COINS_1 = "ko_coins_1";
inline constexpr std::string_view KO_COINS_2 = "ko_coins_2";
inline constexpr std::string_view KO_COINS_3 = "ko_coins_3";
inline constexpr std::string_view MAGIC_POLLEN = "magic_pollen";
inline constexpr std::string_view NEW_LEAGUE = "new_league";
inline constexpr std::string_view PENGUIN_AMAZING_KICK = "penguin_amazing_kick";
inline constexpr std::string_view REVIVE_NEW = "revive_new";
inline constexpr std::string_view ROLL_SPIN = "roll_spin";
inline constexpr std::string_view ROLLUP = "RollUp";
inline constexpr std::string_view RESULT_SCREAM_1 = "result_scream_1";
inline constexpr std::string_view ROULETTE_SPIN = "roulette_spin";
inline constexpr std::string_view TREASURE_CHEST = "treasure_chest";
inline constexpr std::string_view PENG_NICE_2 = "peng_nice_2";
inline constexpr std::string_view DAILY_QUEST_BAR = "daily_quest_bar";
inline constexpr std::string_view COINS_VERY_SMALL = "coins_very_small";
inline constexpr std::string_view GET_CHARACTER_COMMON = "get_character_common";
inline constexpr std::string_view MONEY = "money";
inline constexpr std::string_view SCROLL = "scroll";
inline constexpr std::string_view UI_WINDOW_APPEAR = "ui_window_appear";
inline constexpr std::string_view POP_HEARTS = "pop_hearts";
inline constexpr std::string_view PENGUIN_RESULT_DEATH = "penguin_result_death";
inline constexpr std::string_view BEAR_HEART = "bear_heart";
inline constexpr std::string_view TOWER_FALLING = "tower_falling";
// A constant added here makes no sound by itself: it needs an item of exactly that name in the
// sounds data.
inline constexpr std::string_view WM_DROP = "wm_drop";
}  // namespace AudioKeys::UI
