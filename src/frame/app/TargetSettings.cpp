#include "frame/app/TargetSettings.h"

REGISTER(TargetSettings)
