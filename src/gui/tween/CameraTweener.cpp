/*
 * Looks up the object's Camera on first use; one must exist.
 */
#include "gui/tween/CameraTweener.h"

#include "engine/render/Camera.h"

Camera& CameraTweener::TargetCamera() {
    if (!targetCamera) targetCamera = GetComponent<Camera>();
    return *targetCamera;
}
