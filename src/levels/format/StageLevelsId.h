/*
 * Gives each level file's id a compile-time name and gathers the ids in one array.
 * LevelsCreaterManager puts an id behind "Levels/" to get the resource path, so STAGE_1_1 leads to
 * "Levels/stage_1_1". The text must therefore match the name of the file exactly, while the
 * constant's own name matters only to code.
 */
#pragma once

#include <array>
#include <string_view>

/// The names of the level files that ship. The order of play is in data/templates/managers/LevelsManager.yaml.
namespace StageLevelsId {

inline constexpr std::string_view STAGE_1_1 = "stage_1_1";
inline constexpr std::string_view STAGE_1_2 = "stage_1_2";
inline constexpr std::string_view STAGE_1_3 = "stage_1_3";
inline constexpr std::string_view STAGE_1_4 = "stage_1_4";
inline constexpr std::string_view STAGE_1_5 = "stage_1_5";
inline constexpr std::string_view STAGE_1_6 = "stage_1_6";
inline constexpr std::string_view STAGE_1_7 = "stage_1_7";
inline constexpr std::string_view STAGE_1_8 = "stage_1_8";
inline constexpr std::string_view STAGE_1_9 = "stage_1_9";
inline constexpr std::string_view STAGE_1_10 = "stage_1_10";
inline constexpr std::string_view STAGE_1_11 = "stage_1_11";
inline constexpr std::string_view STAGE_1_12 = "stage_1_12";
inline constexpr std::string_view STAGE_1_13 = "stage_1_13";
inline constexpr std::string_view STAGE_1_14 = "stage_1_14";
inline constexpr std::string_view STAGE_1_15 = "stage_1_15";
inline constexpr std::string_view STAGE_1_16 = "stage_1_16";
inline constexpr std::string_view STAGE_1_17 = "stage_1_17";
inline constexpr std::string_view STAGE_1_18 = "stage_1_18";
inline constexpr std::string_view STAGE_1_19 = "stage_1_19";
inline constexpr std::string_view STAGE_1_20 = "stage_1_20";
inline constexpr std::string_view STAGE_1_21 = "stage_1_21";
inline constexpr std::string_view STAGE_1_22 = "stage_1_22";
inline constexpr std::string_view STAGE_1_23 = "stage_1_23";
inline constexpr std::string_view STAGE_1_24 = "stage_1_24";
inline constexpr std::string_view STAGE_1_25 = "stage_1_25";
inline constexpr std::string_view STAGE_1_26 = "stage_1_26";
inline constexpr std::string_view STAGE_1_27 = "stage_1_27";
inline constexpr std::string_view STAGE_1_28 = "stage_1_28";
inline constexpr std::string_view STAGE_1_29 = "stage_1_29";
inline constexpr std::string_view STAGE_1_30 = "stage_1_30";
inline constexpr std::string_view STAGE_1_31 = "stage_1_31";
inline constexpr std::string_view STAGE_1_32 = "stage_1_32";
inline constexpr std::string_view STAGE_1_33 = "stage_1_33";
inline constexpr std::string_view STAGE_1_34 = "stage_1_34";
inline constexpr std::string_view STAGE_1_35 = "stage_1_35";
// From here to STAGE_1_39 the number in the name is not in the text: 36 is a test stage and 37 to
// 39 are the tutorials. An id must not be put together from a stage number, since "stage_1_36" is
// none of these.
inline constexpr std::string_view STAGE_1_36 = "stage_test_1_1";
inline constexpr std::string_view STAGE_1_37 = "tutorial_1";
inline constexpr std::string_view STAGE_1_38 = "tutorial_2";
inline constexpr std::string_view STAGE_1_39 = "tutorial_3";
// From here the numbers in name and text agree again.
inline constexpr std::string_view STAGE_1_40 = "stage_1_40";
inline constexpr std::string_view STAGE_1_41 = "stage_1_41";
inline constexpr std::string_view STAGE_1_42 = "stage_1_42";
inline constexpr std::string_view STAGE_1_43 = "stage_1_43";
inline constexpr std::string_view STAGE_1_44 = "stage_1_44";
// Not a stage: LoadLevel compares against this id and, when its file fails, does not fall back to
// the first stage.
inline constexpr std::string_view TOWER_WALL = "towerWall";

// The element type and the size, 45, are deduced from the list. Nothing ties it to the constants
// above, so a new id has to be added in both places; one left out here still compiles. Stage n
// stands at index n - 1, and the tower's wall comes last, at 44.
inline constexpr std::array All{
    STAGE_1_1,  STAGE_1_2,  STAGE_1_3,  STAGE_1_4,  STAGE_1_5,  STAGE_1_6,  STAGE_1_7,  STAGE_1_8,  STAGE_1_9,
    STAGE_1_10, STAGE_1_11, STAGE_1_12, STAGE_1_13, STAGE_1_14, STAGE_1_15, STAGE_1_16, STAGE_1_17, STAGE_1_18,
    STAGE_1_19, STAGE_1_20, STAGE_1_21, STAGE_1_22, STAGE_1_23, STAGE_1_24, STAGE_1_25, STAGE_1_26, STAGE_1_27,
    STAGE_1_28, STAGE_1_29, STAGE_1_30, STAGE_1_31, STAGE_1_32, STAGE_1_33, STAGE_1_34, STAGE_1_35, STAGE_1_36,
    STAGE_1_37, STAGE_1_38, STAGE_1_39, STAGE_1_40, STAGE_1_41, STAGE_1_42, STAGE_1_43, STAGE_1_44, TOWER_WALL};

}  // namespace StageLevelsId
