/*
 * Registers the two component types and holds no other code.
 */
#include "platform/store/QvNetworkUser.h"

REGISTER(QvNetworkUser)
REGISTER(QvNetworkUserManager)
