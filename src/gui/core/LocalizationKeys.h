/*
 * Gives names to the keys that code passes to LocalisationManager, so that each string is written
 * in one place. A key must match the first column of the text table character for character; one
 * that is missing there appears on screen as the key itself.
 */
#pragma once

/// The keys of the texts that code asks for by name.
namespace LocalizationKeys {

inline constexpr auto SHARE_APP_TEXT = "share.app.text";
inline constexpr auto LABEL_PREFIX_COINS = "ui.roulette.slot.prefix";
inline constexpr auto ROULETTE_EMOJI = "ui.roulette.reward.emoji";
inline constexpr auto ROULETTE_PENGUIN = "ui.roulette.reward.penguin";
inline constexpr auto WIN_REWARD_COINS = "ui.roulette.labelwin.postfix.coins";
// The lookup compares the whole string, so a change of spelling has to be made here and in the
// table together.
inline constexpr auto ROULETTE_LABEL_PREFIX = "ui.roullete.label.prefix";
inline constexpr auto MINIBANK_HANDFUL = "ui.popup.minibank.handful";
inline constexpr auto MINIBANK_STACK = "ui.popup.minibank.stack";
inline constexpr auto MINIBANK_CASE = "ui.popup.minibank.case";
inline constexpr auto MINIBANK_CHEST = "ui.popup.minibank.chest";
inline constexpr auto DISTANCE_LABEL = "ui.distance.label";
inline constexpr auto REWARD_KEY = "ui.reward.prefix";
inline constexpr auto NEW_TOP_DISTANCE = "ingame.recordphoto.text";
inline constexpr auto DAILY_GIFT_INFO_TODAY = "ui.dailygift.screen.info.today";
inline constexpr auto DAILY_GIFT_INFO_CLAIMED = "ui.dailygift.screen.info.claimed";
inline constexpr auto DAILY_GIFT_INFO_DAY = "ui.dailygift.screen.info.day";
// These two stand under "ui.button", apart from the three settings buttons that follow.
inline constexpr auto BUTTON_POSTFIX_ON = "ui.button.label.on";
inline constexpr auto BUTTON_POSTFIX_OFF = "ui.button.label.off";
inline constexpr auto BUTTON_MUSIC = "ui.popup.settings.button.music";
inline constexpr auto BUTTON_SOUNDS = "ui.popup.settings.button.sounds";
inline constexpr auto BUTTON_VIBRATION = "ui.popup.settings.button.vibration";
inline constexpr auto FREE_CHEST = "ui.proposal.free.chest";
inline constexpr auto DAILY_GIFT = "ui.proposal.daily.gift";
inline constexpr auto ACHIEVEMENTS = "ui.achievement.screen.toplabel";
// The dots mean nothing to the lookup. This key and the two longer ones are separate entries:
// without a text for "ui.hud.swipe.left", the player sees that key and not the text of
// "ui.hud.swipe".
inline constexpr auto HUD_SWIPE = "ui.hud.swipe";
inline constexpr auto HUD_SWIPE_LEFT = "ui.hud.swipe.left";
inline constexpr auto HUD_SWIPE_RIGHT = "ui.hud.swipe.right";

}  // namespace LocalizationKeys
