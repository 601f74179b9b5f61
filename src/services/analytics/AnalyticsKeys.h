/*
 * Gives analytics events and their parameters one shared spelling for the code that sends them.
 * Events are grouped by namespace, and parameter names sit apart in ParametersKeys. Most texts are
 * complete names, but in UA those whose constant ends in _PREFIX need a number added. There the
 * number lists and IsMilestone decide which counts deserve an event. Nothing here keeps state, so
 * remembering what has been sent is up to the caller.
 */
#pragma once

/// The names of the analytics events and of their parameters. Dashboards rely on every spelling.

#include <algorithm>
#include <array>
#include <span>

namespace AnalyticsKeys {
// The ISO 4217 code of the US dollar, so an amount sent with it has to be in dollars and not in
// the player's local currency.
inline constexpr const char* TRANSACTION_CURRENCY = "USD";
}  // namespace AnalyticsKeys

namespace AnalyticsKeys::GdprAnalitics {
// The text ends in _click, which the constant's name leaves out; search for the text's constant
// when tracing the event back to code.
inline constexpr const char* SETTINGS_POPUP_TERMS_OF_USE = "settings_popup_terms_of_use_click";
// The steps of this flow share the stem subscription_start_, which keeps them apart from the
// subscription_foolish_ and subscription_button_ events in EngineAnalitics.
inline constexpr const char* SUBSCRIPTION_START_SHOW = "subscription_start_show";
inline constexpr const char* SUBSCRIPTION_START_TRY = "subscription_start_try";
inline constexpr const char* SUBSCRIPTION_START_SKIP = "subscription_start_skip";
inline constexpr const char* SUBSCRIPTION_START_DONE = "subscription_start_done";
inline constexpr const char* SUBSCRIPTION_START_RESTORE_TRY = "subscription_start_restore_try";
inline constexpr const char* SUBSCRIPTION_START_RESTORE_DONE = "subscription_start_restore_done";
}  // namespace AnalyticsKeys::GdprAnalitics

/// For attribution.
namespace AnalyticsKeys::UA {
// Some short names, such as VIDEO_SHOW, exist in EngineAnalitics too. Qualify them: with using
// directives for both namespaces the bare name is ambiguous and does not compile.
inline constexpr const char* IRONSOURCE_INTERSTITIAL_SHOW = "ironsource_interstitial_show";
inline constexpr const char* IRONSOURCE_VIDEO_SHOW = "ironsource_video_show";
inline constexpr const char* VIDEO_SHOW = "video_show";
inline constexpr const char* INTERSTITIAL_SHOW = "interstitial_show";
// A complete name with af_ in front, which IRONSOURCE_SHOW_PREFIX lacks, so neither text can be
// built from the other.
inline constexpr const char* IRONSOURCE_SHOW = "af_ironsource_show";
inline constexpr const char* ADMOB_LOAD = "af_admob_load";
// Texts that end in an underscore need a number: ironsource_show_ and 10 give ironsource_show_10.
// Join them as std::string, with the number turned into text, since adding an int to a const char*
// only moves the pointer: RETENTION_PREFIX + 2 is "tention_", not "retention_2".
inline constexpr const char* IRONSOURCE_SHOW_PREFIX = "ironsource_show_";
inline constexpr const char* ADMOB_BANNER_LOAD_PREFIX = "admob_load_";
inline constexpr const char* SESSIONS_COUNT_PREFIX = "sessions_count_";
inline constexpr const char* MATCHES_COUNT_PREFIX = "matches_count_";
inline constexpr const char* RETENTION_PREFIX = "retention_";
inline constexpr const char* RETURN_PREFIX = "return_";
inline constexpr const char* INTERSTITIAL_REQUEST = "interstitial_request";
inline constexpr const char* VIDEO_REQUEST = "video_request";

// When a counter reaches one of these, its prefix and the number are sent as an event.
inline constexpr std::array IRONSOURCE_SHOW_EVENT_NUMBERS{10, 20, 30, 70, 110};
// The length is deduced from the values, so a number can be added without changing a size. The
// values must stay ints, because IsMilestone takes a span of const int.
inline constexpr std::array AD_MOB_BANNER_LOAD_EVENT_NUMBERS{20, 35, 50};
// Starts at 1, so the very first match counts, and ends at 100, after which no further match is a
// milestone.
inline constexpr std::array MATCHES_COUNT_EVENT_NUMBERS{1, 3, 7, 15, 30, 60, 80, 100};
inline constexpr std::array SESSIONS_COUNT_EVENT_NUMBERS{3, 10, 15, 20, 30};
inline constexpr std::array RETENTION_DAYS_EVENT_NUMBERS{2, 3};
// Both RETURN lists fit the single RETURN_PREFIX. They share no number, so return_1 and return_5
// stay distinct; a number in both would give one event name two meanings.
inline constexpr std::array RETURN_DAYS_EVENT_NUMBERS{1};
inline constexpr std::array RETURN_COUNT_EVENT_NUMBERS{5};

// Tests for equality, not for having passed a number: with {20, 35, 50}, 35 gives true while 34
// and 36 give false. A counter therefore has to be checked at every step, since one that jumps
// from 34 to 36 misses 35. The same count gives true each time it is asked, so checking twice
// without a change hits twice. An empty list gives false, and the order of the list does not
// matter.
constexpr bool IsMilestone(std::span<const int> milestones, int count) {
    return std::ranges::count(milestones, count) > 0;
}
}  // namespace AnalyticsKeys::UA

namespace AnalyticsKeys::EngineAnalitics {
// Restoring from the settings has its own pair, apart from subscription_start_restore_try and its
// done event in GdprAnalitics.
inline constexpr const char* SETTINGS_RESTORE_TRY = "settings_restore_try";
inline constexpr const char* SETTINGS_RESTORE_DONE = "settings_restore_done";
inline constexpr const char* START_SESSION_INTERNET = "start_session_internet";
inline constexpr const char* START_SESSION_NO_INTERNET = "start_session_no_internet";
// The step number is part of the name, so each step is a separate event and a fourth step would
// need its own pair.
inline constexpr const char* TUTORIAL_1_START = "tutorial_1_start";
inline constexpr const char* TUTORIAL_2_START = "tutorial_2_start";
inline constexpr const char* TUTORIAL_3_START = "tutorial_3_start";
inline constexpr const char* TUTORIAL_1_FINISHED = "tutorial_1_finished";
inline constexpr const char* TUTORIAL_2_FINISHED = "tutorial_2_finished";
inline constexpr const char* TUTORIAL_3_FINISHED = "tutorial_3_finished";
inline constexpr const char* TUTORIAL_TRACE_USE = "tutorial_trace_use";
inline constexpr const char* VIDEO_TIME = "video_time";
// Written out here and again in UA, as are VIDEO_SHOW, INTERSTITIAL_REQUEST and INTERSTITIAL_SHOW.
// Neither copy follows the other, so changing one text splits the event into two names.
inline constexpr const char* VIDEO_REQUEST = "video_request";
inline constexpr const char* VIDEO_SHOW = "video_show";
inline constexpr const char* VIDEO_CLICK = "video_click";
inline constexpr const char* VIDEO_SKIP = "video_skip";
inline constexpr const char* INTERSTITIAL_TIME = "interstitial_time";
inline constexpr const char* INTERSTITIAL_REQUEST = "interstitial_request";
inline constexpr const char* INTERSTITIAL_SHOW = "interstitial_show";
inline constexpr const char* INTERSTITIAL_CLICK = "interstitial_click";
inline constexpr const char* BANNER_LOAD = "banner_load";
inline constexpr const char* BANNER_CLICK = "banner_click";
// The capitals X and B belong to the text, as do those in purchase_NoADS below; lower case would
// make it a different string.
inline constexpr const char* VIDEO_REWARDXBUTTON_FINISHED = "video_rewardXButton_finished";
inline constexpr const char* DAILY_GIFT_CLAIM = "daily_gift_claim";
inline constexpr const char* FREE_CHEST_CLAIM = "free_chest_claim";
inline constexpr const char* ACHIVEMENTS_MENU_ENTER = "achivements_menu_enter";
inline constexpr const char* MINIBANK_MENU_BUTTON = "minibank_menu_button";
inline constexpr const char* LEAGUE_REACHED = "league_reached";
inline constexpr const char* SAVE_ME_TRY = "save_me_try";
inline constexpr const char* SAVE_ME_SKIP = "save_me_skip";
inline constexpr const char* SAVE_ME_SHOW = "save_me_show";
inline constexpr const char* TREASURE_CHEST_DONE = "treasure_chest_done";
inline constexpr const char* TREASURE_SKIP = "treasure_skip";
inline constexpr const char* ONE_MORE_FREE_CHEST_DONE = "one_more_free_chest_done";
inline constexpr const char* ONE_MORE_FREE_CHEST_SKIP = "one_more_free_chest_skip";
inline constexpr const char* MISSION_MAINPRIZE_COMPLETED = "mission_mainprize_completed";
inline constexpr const char* MISSION_COMPLETE = "mission_completed";
inline constexpr const char* MISSION_CLAIMED = "mission_claimed";
inline constexpr const char* MISSION_MAINPRIZE_CLAIMED = "mission_mainprize_claimed";
inline constexpr const char* ACHIEVEMENT_UNLOCKED = "achievement_unlocked";
inline constexpr const char* PURCHASE_FIRST = "purchase_first";
inline constexpr const char* PURCHASE_SECOND = "purchase_second";
inline constexpr const char* PURCHASE_THIRD = "purchase_third";
inline constexpr const char* PURCHASE_NOADS = "purchase_NoADS";
inline constexpr const char* PURCHASE_PACK_OF_COINS = "purchase_pack_of_coins";
inline constexpr const char* SUBSCRIPTION_FOOLISH_SHOW = "subscription_foolish_show";
inline constexpr const char* SUBSCRIPTION_FOOLISH_TRY = "subscription_foolish_try";
inline constexpr const char* SUBSCRIPTION_FOOLISH_DONE = "subscription_foolish_done";
inline constexpr const char* SUBSCRIPTION_FOOLISH_SKIP = "subscription_foolish_skip";
inline constexpr const char* SUBSCRIPTION_BUTTON_SHOW = "subscription_button_show";
inline constexpr const char* SUBSCRIPTION_BUTTON_TRY = "subscription_button_try";
inline constexpr const char* SUBSCRIPTION_BUTTON_DONE = "subscription_button_done";
inline constexpr const char* AGE_POPUP_SHOW = "age_popup_show";
inline constexpr const char* AGE_POPUP_USER_GROUP_TEEN = "age_popup_user_group_teen";
inline constexpr const char* AGE_POPUP_USER_GROUP_ADULT = "age_popup_user_group_adult";
inline constexpr const char* AGE_POPUP_VALUE = "age_popup_value";
inline constexpr const char* AGE_POPUP_SCROLL = "age_popup_scroll";
// For the test groups go by the text, not the constant: ONLY_AGE_GDPR stands for
// test_group_age_popup, which has no gdpr in it.
inline constexpr const char* ONLY_AGE_GDPR = "test_group_age_popup";
inline constexpr const char* GDPR_WITH_AGE = "test_group_gdpr_age_popup";
inline constexpr const char* GDPR_WITHOUT_AGE = "test_group_gdpr";
inline constexpr const char* SPEND_INGAME_CURRENCY = "spend_ingame_currency";
inline constexpr const char* BOOSTER_SHIELD_BUY = "booster_shield_buy";
inline constexpr const char* BOOSTER_MAGNET_BUY = "booster_magnet_buy";
inline constexpr const char* BOOSTER_USE = "booster_use";
inline constexpr const char* OBSTRUCTION_TRAMPOLINE = "obstruction_trampoline";
inline constexpr const char* OBSTRUCTION_SPIKES = "obstruction_spikes";
inline constexpr const char* OBSTRUCTION_GUN = "obstruction_gun";
inline constexpr const char* OBSTRUCTION_BLOCK = "obstruction_block";
inline constexpr const char* OBSTRUCTION_STICK = "obstruction_stick";
inline constexpr const char* MATCH_START = "match_start";
inline constexpr const char* MATCH_RESULT = "match_result";
inline constexpr const char* SAVE_ME = "save_me";
inline constexpr const char* MATCH_LOST = "match_lost";
inline constexpr const char* MATCH_RESTART = "match_restart";
inline constexpr const char* MATCH_ABILITY_USAGE = "match_ability_usage";
inline constexpr const char* MATCH_COMPLETED = "match_completed";
inline constexpr const char* PENGUINS_MENU_ENTER = "penguins_menu_enter";
inline constexpr const char* DAILY_MISSIONS_ENTER = "daily_missions_enter";
// The text has no "video" in it, unlike the constant.
inline constexpr const char* HEART_VIDEO_CLAIMED = "heart_claimed";
}  // namespace AnalyticsKeys::EngineAnalitics

namespace AnalyticsKeys::ParametersKeys {
inline constexpr const char* VALUE = "value";
inline constexpr const char* TYPE = "type";
inline constexpr const char* COUNT = "count";
// Three close spellings are distinct: match_count here, matches_count in UserProperties and
// matches_count_ as an event prefix in UA.
inline constexpr const char* MATCH_COUNT = "match_count";
inline constexpr const char* MINUTES_OUT = "minutes_out";
// Here "ingame" is one word, while the user property is total_minutes_in_game.
inline constexpr const char* MINUTES_IN_GAME = "minutes_ingame";
inline constexpr const char* MONEY_VALUE = "money_value";
inline constexpr const char* LEAGUE_TYPE = "league_type";
inline constexpr const char* STATUS = "status";
inline constexpr const char* POPUP_TYPE = "popup_type";
inline constexpr const char* PRODUCT_ID = "product_id";
inline constexpr const char* IDEAL_SET = "ideal_set";
inline constexpr const char* SESSIONS_COUNT = "sessions_count";
inline constexpr const char* UPGRADE_VALUE = "upgrade_value";
inline constexpr const char* UPGRADE_TYPE = "upgrade_type";
inline constexpr const char* SUBSCRIPTION_VALUE = "subscription_value";
inline constexpr const char* PLACEMENT = "placement";
inline constexpr const char* REVENUE = "revenue";
inline constexpr const char* BUTTON_TYPE = "button_type";
inline constexpr const char* PACK_VALUE = "pack_value";
inline constexpr const char* CURRENCY_TYPE = "currency_type";
inline constexpr const char* CURRENCY_AMOUNT = "currency_amount";
inline constexpr const char* CONTENT_CLASS = "content_class";
inline constexpr const char* CONTENT_TYPE = "content_type";
inline constexpr const char* LEVEL_NM = "level_nm";
inline constexpr const char* RESULT = "result";
inline constexpr const char* DEATH_TYPE = "death_type";
inline constexpr const char* COINS_TOTAL = "coins_total";
}  // namespace AnalyticsKeys::ParametersKeys
