#pragma once

class SceneObject;

/// Controls every particle system and LegacyAnimation in a tree at once.
namespace SceneObjectAnimationExtension {

void PlayAnimations(const SceneObject& root);
/// The particles live out their time.
void StopAnimations(const SceneObject& root);
void StopAndClearAnimations(const SceneObject& root);
/// Back to the first frame, and stopped.
void ResetAnimations(const SceneObject& root);
void SetAnimationsSpeed(const SceneObject& root, float speed);

}  // namespace SceneObjectAnimationExtension
