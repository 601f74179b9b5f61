#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

/// Callbacks that wait under a key for one answer.
template <class T>
class CallbackCache final {
public:
    /// A callback that is already waiting under the key is not added again.
    void AddCallback(const std::string& key, const Callback<T>& callback) {
        auto& waiting = callbacks[key];
        if (std::ranges::find(waiting, callback) == waiting.end()) waiting.push_back(callback);
    }

    /// Answers and forgets those who wait under the key. False when nobody did.
    bool Call(const std::string& key, const T& answer) {
        const auto waiting = callbacks.extract(key);
        if (!waiting) return false;
        for (const auto& callback : waiting.mapped()) callback(answer);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Callback<T>>> callbacks;
};
