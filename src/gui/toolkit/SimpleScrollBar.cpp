/*
 * Places the bar on the line between the two markers by the share of the content scrolled.
 * RepositionForCell measures the track, and UpdateBar reuses those measures whenever the content
 * moves.
 */
#include "gui/toolkit/SimpleScrollBar.h"

#include "gui/toolkit/vx2dBaseSprite.h"
#include "gui/toolkit/vx2dUIScrollView.h"

REGISTER(SimpleScrollBar)

void SimpleScrollBar::RepositionForCell(const LayoutCellInfo&) {
    const Vector3 track = endTransform->Position() - beginTransform->Position();
    const float barSize = barSprite->GetBounds().size.x * barSprite->GetTransform().WorldScale().x;
    directionVector = Normalized(track);
    // The bar's own length is taken off: on a track of 100 with a bar of 20, shares 0 to 1 put it
    // at 10 to 90.
    scrollLength = glm::length(track) - barSize;
    barHalfSize = barSize / 2;
    UpdateBar();
}

void SimpleScrollBar::OnEnable() {
    Listen(scrollView->OnContentPositionChange, &SimpleScrollBar::UpdateBar);
}

void SimpleScrollBar::UpdateBar() {
    const bool isFlat = scrollView->scrollDirection != ScrollDirection::ByZ;
    // A list scrolled by z counts as position 0.
    const float position = isFlat ? scrollView->contentContainer->LocalPosition()[scrollView->Axis()] : 0;
    const float share = InverseLerp(0, scrollView->contentLength, isInversed ? position : -position);
    barSprite->GetTransform().SetPosition(beginTransform->Position() +
                                          directionVector * (barHalfSize + share * scrollLength));
}
