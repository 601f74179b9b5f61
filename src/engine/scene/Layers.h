#pragma once

#include <cstdint>
#include <string_view>

struct Node;

/// A set of object layers, which are numbered 0 to 31 and named in settings/Layers.yaml.
/// In data: `all`, a layer's name, or a list of names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }
    constexpr bool Contains(int layer) const { return (bits & Only(layer).bits) != 0; }
    bool operator==(const LayerMask&) const = default;

    void Read(const Node& node);
};

/// The layer that a piece of data gives by name or by number.
int ReadLayer(const Node& node);
/// Throws for an unknown name.
int LayerNamed(std::string_view name);
