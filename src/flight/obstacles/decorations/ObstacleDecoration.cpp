/*
 * Shows one picture named by the level file and writes the choice back. Loading runs from
 * Deserialize through Initialize to SetSprite. The sprite is reached only through the virtual
 * Picture(), so a subclass can put another kind of sprite in its place and keep these steps.
 */
#include "flight/obstacles/decorations/ObstacleDecoration.h"

#include "frame/app/SceneObjectsSortingOrders.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/TransformExtension.h"
#include "gui/toolkit/vx2dBaseSprite.h"

REGISTER(ObstacleDecoration)

void ObstacleDecoration::Initialize() {
    TransformExtension::SetGlobalPositionZ(GetTransform(), SceneObjectsSortingOrders::DECORATION_SORTING_ORDER);
}

void ObstacleDecoration::Initialize(const DecorationInfo& decorationInfo) {
    // Only stored and saved again; what is shown depends on the sprite's name alone.
    decorationType = decorationInfo.decorationType;
    SetSprite(decorationInfo.spriteName);
}

void ObstacleDecoration::SetSprite(std::string_view spriteName) {
    Picture().SetSprite(spriteName);
    Picture().SetSortingLayer("Obstacles");
    Picture().SetSortingOrder(1);
}

DecorationInfo ObstacleDecoration::CurrentInfo() const {
    // The name comes from the sprite on show, not from the last one asked for, so a name that was
    // not found is not saved. A sprite must be present.
    return {decorationType, Picture().CurrentSprite()->name};
}

void ObstacleDecoration::Deserialize(std::string_view jsonString) {
    if (const auto info = JsonConvert::DeserializeObject<DecorationInfo>(jsonString)) Initialize(*info);
}

std::string ObstacleDecoration::Serialize() const {
    return JsonConvert::SerializeObject(CurrentInfo());
}
