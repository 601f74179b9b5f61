/*
 * Looks mixer groups up in a list that is read from the settings once, on first use.
 */
#include "engine/audio/MixerGroup.h"

#include <algorithm>

#include "engine/scene/Resources.h"

std::vector<MixerGroup> MixerGroup::Matching(std::string_view text) {
    static const Node paths = Resources::ReadNode("settings/MixerGroups").value_or(Node());
    std::vector<MixerGroup> groups;
    for (const Node& item : paths.AsList()) {
        if (item.AsText().find(text) != std::string::npos) groups.push_back({item.text});
    }
    return groups;
}

void MixerGroup::Read(const Node& node) {
    path = node.AsText();
    // Matching finds substrings, so "Master" would also bring "Master/Sound"; the comparison
    // demands the whole path.
    if (std::ranges::count(Matching(path), *this) == 0) node.Fail("unknown mixer group '{}'", path);
}
