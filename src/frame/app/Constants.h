#pragma once

#include <string_view>

/// Names and tags that code and content agree on.
namespace Constants {

namespace Audio {
inline constexpr std::string_view AMBIENT_SOUNDS_FOLDER_NAME = "Ambient";
inline constexpr std::string_view HERO_SPEECH_FOLDER_NAME = "HeroSpeech";
}  // namespace Audio

namespace ContantNumbers {
inline constexpr float EXPONENT = 2.71828f;
}  // namespace ContantNumbers

/// Placeholders in localised texts, which the code replaces.
namespace LocalizationTags {
inline constexpr std::string_view LINE = "%tag_line%";
inline constexpr std::string_view COMMA = "%tag_comma%";
inline constexpr std::string_view USER = "%tag_user%";
inline constexpr std::string_view TARGET = "%tag_target%";
inline constexpr std::string_view TYPE = "%tag_type%";
inline constexpr std::string_view KEY = "%tag_key%";
inline constexpr std::string_view NUMBER = "%tag_number%";
inline constexpr std::string_view START_COLOR = "%tag_start_color%";
inline constexpr std::string_view END_COLOR = "%tag_end_color%";
}  // namespace LocalizationTags

namespace Prefs {
inline constexpr std::string_view INTRO_SCENE_PLAYED = "IntroScenePlayed";
inline constexpr std::string_view INTRO_SCENE_WAS_PLAYED_NOW = "IntroSceneWasPlayedNow";
}  // namespace Prefs

/// Colour commands of a text mesh: "^C", then red, green, blue and alpha.
namespace TextColorTags {
inline constexpr std::string_view GRAY = "^C666666FF";
inline constexpr std::string_view GREEN = "^C64B804FF";
inline constexpr std::string_view BLUE = "^C0EB0EAFF";
inline constexpr std::string_view YELLOW = "^CFFFF00FF";
inline constexpr std::string_view LIGHT_GRAY = "^CBBBBBBFF";
inline constexpr std::string_view LIGHT_GREEN = "^C439A04AA";
inline constexpr std::string_view LIGHT_GRAY_SECOND_VERSION = "^C666666AA";
inline constexpr std::string_view LIGHT_BLUE_SECOND_VERSION = "^C0EB0EAAA";
inline constexpr std::string_view PERKS_DESK_GRAY = "^C5778A6FF";
inline constexpr std::string_view WHITE = "^CFFFFFFFF";
}  // namespace TextColorTags

}  // namespace Constants
