/*
 * Converts layer names to ids relative to "Default" and back, through one list read from the
 * settings on first use.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

#include "engine/scene/Resources.h"

namespace {

const std::vector<Node>& Names() {
    static const Node names = Resources::ReadNode("settings/SortingLayers").value_or(Node());
    return names.items;
}

int IndexOf(std::string_view name) {
    return static_cast<int>(std::ranges::find(Names(), name, &Node::text) - Names().begin());
}

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    SortingLayer layer;
    layer.Read({.kind = Node::Kind::Scalar, .text = std::string(name)});
    return layer;
}

bool SortingLayer::IsValid() const {
    return !Name().empty();
}

std::string SortingLayer::Name() const {
    const long index = long{id} + IndexOf("Default");
    return index >= 0 && index < std::ssize(Names()) ? Names()[index].text : "";
}

void SortingLayer::Read(const Node& node) {
    id = IndexOf(node.AsText()) - IndexOf("Default");
    // An unfound name gets the list's length as its index, which Name() turns away: with 4 layers
    // and "Default" at 1, the id is 3, and 3 + 1 is past the end.
    if (!IsValid()) node.Fail("unknown sorting layer '{}'", node.text);
}
