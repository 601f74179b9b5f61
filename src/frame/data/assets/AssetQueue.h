#pragma once

#include <stdexcept>

#include "frame/data/assets/Asset.h"
#include "frame/util/ListQueueExtension.h"

/// Hands assets out in the order in which they came, each only once it has been loaded.
class AssetQueue final {
public:
    explicit AssetQueue(int capacity = 0) {
        if (capacity < 0) throw std::invalid_argument("capacity");
        queue.reserve(capacity);
    }

    int Count() const { return static_cast<int>(queue.size()); }
    bool IsEmpty() const { return queue.empty(); }
    bool IsReady() const { return !IsEmpty() && ListQueueExtension::Peek(queue)->IsLoaded(); }

    void Enqueue(std::shared_ptr<Asset> asset) { ListQueueExtension::Enqueue(queue, std::move(asset)); }
    /// Null unless it is ready.
    std::shared_ptr<Asset> Dequeue() { return IsReady() ? ListQueueExtension::Dequeue(queue) : nullptr; }
    void Clear() { queue.clear(); }

private:
    std::vector<std::shared_ptr<Asset>> queue;
};
