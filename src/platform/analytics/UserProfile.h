#pragma once

#include <string>
#include <vector>

#include "engine/core/Describe.h"

/// A person as the social network describes them. The fields are spelt as its JSON keys.
struct UserProfile {
    std::string id, cover, name, first_name, last_name, age_range, link, gender, locale, picture, timezone,
        updated_time, verified;

    RECORD(UserProfile, id, cover, name, first_name, last_name, age_range, link, gender, locale, picture, timezone,
           updated_time, verified)
};

struct UserFriends {
    std::vector<UserProfile> data;

    RECORD(UserFriends, data)
};
