#include "flight/announcers/MicroAnnouncer.h"

#include "frame/render/pools/ObjectPoolHelper.h"
#include "gui/core/GUIControl.h"
#include "gui/toolkit/vx2dSprite.h"
#include "gui/tween/TweenPosition.h"

REGISTER(MicroAnnouncer)

void MicroAnnouncer::Initialize(int announcerNum, Vector2 normal) {
    tweenPosition->endPosition = {normal, 0};
    sprite->SetSprite(fmt::format("micro_announcer_{}", Clamp(announcerNum, 0, MAX_COMBO_COUNT)));
    // A copy from the pool still stands at the end of its last show.
    control->HideControls(true, 0, false);
    control->Show(Bind(this, [this] { ObjectPoolHelper::ReturnToPool(GetObject()); }));
}
