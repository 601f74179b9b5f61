/*
 * Flattens an ordered table of texts into three trailing Java arguments: a count, then two arrays
 * in which the same index holds a key and its value.
 */
#include "platform/core/TextParameters.h"

JavaArguments WithParameters(JavaArguments args, const TextParameters& parameters) {
    JavaStrings keys;
    JavaStrings values;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key);
        values.push_back(value);
    }
    args.push_back(static_cast<int>(parameters.size()));
    args.push_back(parameters.empty() ? JavaValue() : keys);
    args.push_back(parameters.empty() ? JavaValue() : values);
    return args;
}
