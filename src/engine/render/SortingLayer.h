#pragma once

#include <compare>
#include <string>

struct Node;

/// The coarsest key of the drawing order within a camera. settings/SortingLayers.yaml names the layers back to front;
/// ids count from "Default", which is 0. In data: the layer's name.
struct SortingLayer {
    int id = 0;

    /// Throws for an unknown name.
    static SortingLayer Named(std::string_view name);

    bool IsValid() const;
    /// Empty when not valid.
    std::string Name() const;
    auto operator<=>(const SortingLayer&) const = default;

    void Read(const Node& node);
};
