#pragma once

#include "frame/app/SingletonBehaviour.h"

/// Marks an object as a user of our server. Neither it nor its manager has any behaviour.
class QvNetworkUser final : public Component {
    COMPONENT(QvNetworkUser, Component)
};

class QvNetworkUserManager final : public SingletonBehaviour<QvNetworkUserManager> {
    COMPONENT(QvNetworkUserManager, Component)
};
