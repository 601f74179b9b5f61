/*
 * Turns a list's position into a row index and gives one tick and one light vibration when that
 * index changes.
 */
#include "meta/ScrollFeedback.h"

#include "audio/AudioManager.h"
#include "frame/app/GameManager.h"
#include "frame/util/StuffUtility.h"
#include "gui/toolkit/vx2dUIScrollView.h"
#include "platform/vibration/VibrationType.h"

void ScrollFeedback::Follow(const vx2dUIScrollView& list) {
    const Transform& content = *list.contentContainer;
    if (content.ChildCount() < 2) return;

    // The row step is measured from the content's own position to its second row.
    const float top = content.Position().y;
    const int index = StuffUtility::GetElementIndexByPosition(
        top, list.GetTransform().Position().y, top - content.Child(1).Position().y, content.ChildCount());
    // The new index is kept even as it is compared, so several rows passed in one call tick once.
    if (std::exchange(currentElementPosition, index) == index) return;
    GameManager::PlayVibration(VibrationType::ImpactLight);
    AudioManager::PlayAudioWithKey(AudioKeys::UI::BUTTON_PRESS);
}
