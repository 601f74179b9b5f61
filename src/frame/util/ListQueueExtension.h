#pragma once

#include <vector>

/// A short list used as a queue. Peek and Dequeue throw on an empty one.
namespace ListQueueExtension {

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
}

template <class T>
const T& Peek(const std::vector<T>& list) {
    return list.at(0);
}

template <class T>
T Dequeue(std::vector<T>& list) {
    T first = std::move(list.at(0));
    list.erase(list.begin());
    return first;
}

}  // namespace ListQueueExtension
