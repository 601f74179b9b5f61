/*
 * Loads a tutorial zone's JSON into the size of its box collider and reads that size back for
 * descriptions. Text that yields no description leaves the collider unchanged, and a zone without
 * a collider reports a zero size.
 */
#include "flight/obstacles/tutorials/ObstacleTutorial.h"

#include "engine/physics/BoxCollider2D.h"
#include "frame/data/json/JsonConvert.h"

REGISTER(ObstacleTutorial)

void ObstacleTutorial::Deserialize(std::string_view jsonString) {
    if (const auto description = JsonConvert::DeserializeObject<TutorialDescription>(jsonString)) Apply(*description);
}

void ObstacleTutorial::Apply(const TutorialDescription& description) {
    if (obstacleCollider) obstacleCollider->SetSize(description.colliderSize);
}

TutorialDescription ObstacleTutorial::CurrentDescription() const {
    return {obstacleCollider ? obstacleCollider->Size() : Vector2(0)};
}
