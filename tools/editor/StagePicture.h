#pragma once

#include "engine/render/Image.h"

class Graphics;
class LevelsCreater;

/// The level on the bench in one tall picture, as wide as the game's view: from the foot of the menu's view to above
/// the finish, or without one to the top of the walls. It has no handles. Leaves the camera somewhere else.
Image TakeStagePicture(LevelsCreater& bench, Graphics& graphics, int width);
