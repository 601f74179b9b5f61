/*
 * Fills a row from one achievement, then gives it the open or the locked look.
 */
#include "meta/achievements/screen/GUIAchievementCell.h"

#include "engine/core/Text.h"
#include "frame/app/CustomDebug.h"
#include "gui/core/GUILayouter.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "meta/achievements/MicroAchievement.h"

REGISTER(GUIAchievementCell)

namespace {
constexpr auto ENABLE_ICON_BACK = "choosen_frame";
constexpr auto DISABLE_ICON_BACK = "choosen_frame_disabled";
constexpr float DISABLE_GRAYSCALE = 1;
// About 0.39, so that a locked frame looks faded.
constexpr float LockedFrameAlpha = 100.0f / 255;
}  // namespace

void GUIAchievementCell::Initialize(const MicroAchievement& achievement) {
    // A missing icon is only logged; the rest of the row is still filled in.
    if (!icon->SetSprite(achievement.IconSpriteName())) {
        CustomDebug::LogError("The achievement {} has no icon", EnumName(achievement.Type()));
    }
    descriptionLabel->SetText(achievement.Description());
    nameLabel->SetText(achievement.Name());
    counterLabel->SetText(ToText(achievement.AchievementLevel().Get()));
    SwithAchievementAvailability(achievement.IsReached());
}

void GUIAchievementCell::SwithAchievementAvailability(bool isOpened) {
    nameLabel->SetColor(isOpened ? enableColor : disableColor);
    descriptionLabel->SetColor(isOpened ? enableColor : disableColor);
    counterLayouter->SetActive(isOpened);
    counterLayouterLocked->SetActive(!isOpened);
    frameSprite->SetSprite(isOpened ? ENABLE_ICON_BACK : DISABLE_ICON_BACK);
    // An open row keeps the icon's shader and the tints that its template came with; only a locked
    // one goes on to change them.
    if (isOpened) return;

    icon->SetShader(Shader::Greyscale);
    // Set after the shader is switched, as the factor belongs to the greyscale material.
    icon->CurrentMaterial()->SetFloat(Material::GreyscaleFactor, DISABLE_GRAYSCALE);
    icon->SetColor(shaderColor);
    frameSprite->SetColor({1, 1, 1, LockedFrameAlpha});
}
