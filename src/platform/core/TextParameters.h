#pragma once

#include <string>

#include "engine/host/JavaValue.h"
#include "frame/util/OrderedMap.h"

/// Named texts that go to the Java side in the order in which they were added.
using TextParameters = OrderedMap<std::string, std::string>;

/// Appends the count, the keys and the values. Without parameters, both arrays are null.
JavaArguments WithParameters(JavaArguments args, const TextParameters& parameters);
