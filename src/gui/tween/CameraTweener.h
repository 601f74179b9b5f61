#pragma once

#include "gui/tween/Tweener.h"

class Camera;

/// The base of the tweens that drive the camera on their own object.
class CameraTweener : public Tweener {
protected:
    Camera& TargetCamera();

private:
    Ref<Camera> targetCamera;
};
