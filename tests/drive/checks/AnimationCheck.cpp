/*
 * Finds animator graphs that no skeleton can play in full. CheckAnimation first loads the
 * skeletons, then gathers each graph's clip names with ClipsOf and compares them with one skeleton
 * after another. The check is registered at the end of the file.
 */
#include <fmt/ranges.h>

#include "drive/DataCheck.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/SkeletonData.h"
#include "engine/scene/Scene.h"

namespace {

/// The animations that the behaviours name in their clip fields and lists of clips.
std::vector<std::string> ClipsOf(const AnimatorGraph& graph) {
    std::vector<std::string> names;
    const auto add = [&](const AnimationClip& clip) {
        if (clip) names.push_back(clip.name);
    };
    for (const AnimatorGraph::State& state : graph.states) {
        for (const Polymorphic<StateBehaviour>& behaviour : state.behaviours) {
            // Going through the fields by their type covers a clip field of any behaviour class,
            // without naming the classes here.
            for (const Type::Field& field : Type::Of(*behaviour).Fields()) {
                if (const auto* clip = field.As<AnimationClip>(*behaviour)) add(*clip);
                if (const auto* list = field.As<std::vector<AnimationClip>>(*behaviour))
                    std::ranges::for_each(*list, add);
            }
        }
    }
    return names;
}

/// Graphs and skeletons are paired at run time, so a graph passes if any one skeleton has all of its clips.
void CheckAnimation(DataProblems& problems) {
    std::vector<std::shared_ptr<SkeletonData>> skeletons;
    for (const std::string& path : Resources::List(SkeletonData::Folder)) {
        problems.Try([&] { skeletons.push_back(Resources::Load<SkeletonData>(path)); });
    }
    for (const std::string& path : Resources::List(AnimatorGraph::Folder)) {
        problems.Try([&] {
            const auto graph = Resources::Load<AnimatorGraph>(path);
            const std::vector<std::string> clips = ClipsOf(*graph);
            // Starting from all clips lets a graph without clips pass, and one for which no
            // skeleton loaded be reported with all of them.
            std::vector<std::string> fewestMissing = clips;
            for (const auto& skeleton : skeletons) {
                std::vector<std::string> missing = clips;
                std::erase_if(missing, [&](const std::string& clip) { return skeleton->FindAnimation(clip); });
                // If one skeleton lacks two clips and another lacks one, the report names just
                // that one. On a tie the earlier skeleton stays.
                if (missing.size() < fewestMissing.size()) fewestMissing = missing;
            }
            if (fewestMissing.empty()) return;
            throw DataError(graph->origin, fmt::format("the skeleton that fits best lacks {}", fewestMissing));
        });
    }
}
const Registered<DataCheck> animation({"skeletons and graphs", CheckAnimation});

}  // namespace
