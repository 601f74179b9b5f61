#pragma once

#include "gui/core/GUIScreen.h"

/// Shows the penguins of all the stages won so far, piled up into a tower.
class TowerScreen final : public GUIScreen {
public:
    static inline Event<> OnPenguinLanded;
};
