/*
 * Fills a player's row from a leaderboard record. The record's overload of SetScore sets the name,
 * passes the number to the other overload, which writes the label and stores the score in the
 * base, and ends with the flag.
 */
#include "meta/leaderboard/GUIPlayerGameCenterCell.h"

#include <cctype>

#include <fmt/format.h>

#include "gui/core/LocalisationManager.h"
#include "gui/core/LocalizationKeys.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "meta/leaderboard/LeaderboardInfo.h"

REGISTER(GUIPlayerGameCenterCell)

namespace {
constexpr std::string_view DEFAULT_COUNTRY_CODE_NAME = "XX";
constexpr auto DEFAULT_USER_NAME = "User";
}  // namespace

void GUIPlayerGameCenterCell::SetScore(float value) {
    const std::string unit = LocalisationManager::LocalizedStringOrSource(LocalizationKeys::DISTANCE_LABEL);
    // The label drops the fraction, so 1234.9 reads 1234, while the base keeps the full value.
    valueTextMesh->SetText(fmt::format("{} {}", static_cast<int>(value), unit));
    GUILeaderboardGameCenterBaseCell::SetScore(value);
}

void GUIPlayerGameCenterCell::SetScore(const LeaderboardInfo& info) {
    SetName(info.nickname.value_or(""));
    SetScore(info.value ? info.value->Score : 0);

    std::string code = info.countryCode.value_or("");
    // The letters pass as unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::ranges::transform(code, code.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::toupper(letter)); });
    ShowFlag(code);
}

void GUIPlayerGameCenterCell::SetName(const std::string& name) {
    ownerTextMesh->SetText(name);
}

// Clears labels only: the stored rank and score and the flag stay as they were.
void GUIPlayerGameCenterCell::MakeEmpty() {
    if (rankTextMesh) rankTextMesh->SetText("");
    SetName(DEFAULT_USER_NAME);
    valueTextMesh->SetText("");
}

void GUIPlayerGameCenterCell::ShowFlag(std::string_view countryCode) {
    if (!countrySprite) return;
    countrySprite->SetSprite(countrySprite->GetSpriteIdByName(countryCode) >= 0 ? countryCode
                                                                                : DEFAULT_COUNTRY_CODE_NAME);
}
