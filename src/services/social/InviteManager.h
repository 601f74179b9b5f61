#pragma once

#include "frame/app/SingletonBehaviour.h"

/// Shares an invitation to the game through the phone's share sheet.
class InviteManager final : public SingletonBehaviour<InviteManager> {
public:
    /// The callback hears once whether it was shared, unless another invitation takes its place first.
    void Invite(Callback<bool> callback);

private:
    void OnEnable() override;
    void Start() override;

    Callback<bool> callbackSharing;

    COMPONENT(InviteManager, Component)
};
