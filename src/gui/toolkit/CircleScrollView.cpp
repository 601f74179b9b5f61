/*
 * Lets the scroll position run over the whole range of float.
 */
#include "gui/toolkit/CircleScrollView.h"

REGISTER(CircleScrollView)

CircleScrollView::Range CircleScrollView::Limits() const {
    return {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()};
}
