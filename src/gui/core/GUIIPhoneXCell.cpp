/*
 * Sets the spacer's size to zero before the base class wakes, unless the device is an iPhone X.
 */
#include "gui/core/GUIIPhoneXCell.h"

#include "frame/util/CommonUtility.h"

REGISTER(GUIIPhoneXCell)

void GUIIPhoneXCell::Awake() {
    if (!CommonUtility::IsIPhoneX()) SetFixedSizeValue(0);
    GUILayoutCell::Awake();
}
