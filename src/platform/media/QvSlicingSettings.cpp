/*
 * Registers the slicing settings type and has no other code.
 */
#include "platform/media/QvSlicingSettings.h"

REGISTER(QvSlicingSettings)
