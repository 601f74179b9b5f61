#pragma once

#include <vector>

/// Lets a file add to a list just by defining a constant, so that the harness grows without a central table:
///
///     const Registered<TraceListener> sounds({[] { ... }});
template <class Item>
class Registered final {
public:
    explicit Registered(Item item) { Items().push_back(std::move(item)); }

    static const std::vector<Item>& All() { return Items(); }

private:
    static std::vector<Item>& Items() {
        static std::vector<Item> items;
        return items;
    }
};
