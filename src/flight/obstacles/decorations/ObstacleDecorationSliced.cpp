/*
 * Adds a size to the plain decoration. Overriding Picture() makes the inherited steps work on the
 * sliced sprite, and the saved record is the base's with the dimensions added.
 */
#include "flight/obstacles/decorations/ObstacleDecorationSliced.h"

#include "frame/data/json/JsonConvert.h"
#include "gui/toolkit/vx2dSlicedSprite.h"

REGISTER(ObstacleDecorationSliced)

vx2dBaseSprite& ObstacleDecorationSliced::Picture() const {
    return *slicedSprite;
}

void ObstacleDecorationSliced::SetSprite(std::string_view spriteName) {
    ObstacleDecoration::SetSprite(spriteName);
    // Must follow the base call, which has just set the order to 1.
    slicedSprite->SetSortingOrder(0);
}

void ObstacleDecorationSliced::Deserialize(std::string_view jsonString) {
    if (const auto info = JsonConvert::DeserializeObject<SlicedDecorationInfo>(jsonString)) {
        // The base takes its own part of the record, the type and the sprite's name; the size is
        // left for the next line.
        Initialize(*info);
        slicedSprite->SetDimensions(info->spriteDimentions);
    }
}

std::string ObstacleDecorationSliced::Serialize() const {
    return JsonConvert::SerializeObject(SlicedDecorationInfo{CurrentInfo(), slicedSprite->Dimensions()});
}
