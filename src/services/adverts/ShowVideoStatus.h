#pragma once

#include "engine/core/Describe.h"

/// How a rewarded video ended. Only Success earns the reward.
enum class ShowVideoStatus { None, Success, NoInternetAvailable, NoVideoAvailable, VideoCancelled, InitializeFailed };
ENUM(ShowVideoStatus, None, Success, NoInternetAvailable, NoVideoAvailable, VideoCancelled, InitializeFailed)
