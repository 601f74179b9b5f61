/*
 * Passes the activity's visibility on to the game, inverted.
 */
#include "platform/application/QvApplicationStateRegister.h"

#include "platform/core/QvActivity.h"

void QvApplicationStateRegister::Initialize() {
    QvActivity::OnChangeVisibleState.Add(&ApplicationChangedState);
}
