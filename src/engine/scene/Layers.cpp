/*
 * Turns the layers that data names or numbers into layer numbers and bit masks.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/scene/Resources.h"

void LayerMask::Read(const Node& node) {
    if (node.IsScalar()) {
        *this = node.text == "all" ? LayerMask() : Only(ReadLayer(node));
        return;
    }
    // The default mask holds every layer, so it is cleared first; an empty list thus matches none.
    bits = 0;
    for (const Node& item : node.AsList()) bits |= Only(ReadLayer(item)).bits;
}

int ReadLayer(const Node& node) {
    // Read once, at the first call. A layer's number is its place in this list, from 0.
    static const Node names = Resources::ReadNode("settings/Layers").value_or(Node());
    if (const std::optional<int> number = ParseNumber<int>(node.AsText())) return *number;
    const auto found = std::ranges::find(names.items, node.text, &Node::text);
    if (found == names.items.end()) node.Fail("unknown layer '{}'", node.text);
    return static_cast<int>(found - names.items.begin());
}

int LayerNamed(std::string_view name) {
    return ReadLayer({.kind = Node::Kind::Scalar, .text = std::string(name)});
}
