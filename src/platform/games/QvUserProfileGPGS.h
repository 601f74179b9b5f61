#pragma once

#include <memory>

#include "engine/host/SocialPlatform.h"

class Texture;

/// A player of the game service, which tells of neither pictures nor friendships.
struct QvUserProfileGPGS {
    std::string id;
    std::string userName;
    bool isFriend = false;
    std::shared_ptr<Texture> image;

    SocialUserState State() const { return SocialUserState::Online; }
};
