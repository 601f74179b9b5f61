/*
 * Advances the quest each time a screen of the roulette type is shown.
 */
#include "meta/quests/kinds/OpenChestsQuest.h"

#include "gui/core/GUIScreen.h"

REGISTER(OpenChestsQuest)

void OpenChestsQuest::OnEnable() {
    Listen(GUIScreen::OnScreenShow, [this](GUIScreen& screen) {
        if (screen.ScreenType() == GUIScreenType::Roulette) Advance();
    });
}
