#pragma once

#include "flight/consumables/ConsumablesType.h"
#include "flight/obstacles/tutorials/ObstacleTutorial.h"

struct ConsumableTutorialDescription : TutorialDescription {
    ConsumablesType consumableType = ConsumablesType::None;

    FIELDS(ConsumableTutorialDescription, TutorialDescription, consumableType)
};

/// The zone of a lesson on boosters. It only marks a place: the menu teaches boosters.
class ObstacleUseConsumableTutorial final : public ObstacleTutorial {
    COMPONENT(ObstacleUseConsumableTutorial, ObstacleTutorial)
};
