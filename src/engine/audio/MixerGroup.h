#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Node;

/// A label by which sources are sorted; it does not change how they sound. The groups form a tree, listed in
/// settings/MixerGroups.yaml. In data: the group's path.
struct MixerGroup {
    std::string path;  ///< As in "Master/Sound".

    /// The groups whose path contains `text`.
    static std::vector<MixerGroup> Matching(std::string_view text);

    /// The last step of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    void Read(const Node& node);
    bool operator==(const MixerGroup&) const = default;
};
