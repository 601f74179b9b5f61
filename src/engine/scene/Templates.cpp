#include "engine/scene/Templates.h"

#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateExpander.h"

namespace {

std::map<std::string, Node> sources;
/// Keyed by the source, so that both spellings of a path give one template.
std::map<const Node*, SceneObject*> built;

const Node* FindSource(std::string_view path) {
    for (const std::string& key : {"templates/" + Lowered(path), Lowered(path)}) {
        if (const auto found = sources.find(key); found != sources.end()) return &found->second;
        if (std::optional<Node> node = Resources::ReadNode(key)) return &(sources[key] = std::move(*node));
    }
    return nullptr;
}

}  // namespace

SceneObject* Templates::Load(std::string_view path) {
    const Node* source = FindSource(path);
    if (!source) return nullptr;
    if (const auto found = built.find(source); found != built.end()) return found->second;

    Node description = TemplateExpander(FindSource).Expand(*source);
    description.key = path.substr(path.rfind('/') + 1);
    TemplateBuilder builder(description);
    // Listed before its fields are read, so that two templates may refer to each other.
    built[source] = &builder.Root();
    try {
        builder.ReadFields();
    } catch (const DataError&) {
        built.erase(source);
        throw;
    }
    return &builder.Root();
}

SceneObject& Templates::Define(std::string_view path, const Node& source) {
    built.erase(&(sources["templates/" + Lowered(path)] = source));
    return *Load(path);
}
