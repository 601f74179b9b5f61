#include "drive/DataCheck.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace {

/// Building a template resolves all of its components, fields, references and resources.
void CheckTemplates(DataProblems& problems) {
    for (const char* folder : {"templates", "effects"}) {
        for (const std::string& path : Resources::List(folder)) problems.Try([&] { Templates::Load(path); });
    }
}
const Registered<DataCheck> templates({"templates", CheckTemplates});

/// The files named after a class. The few plain lists beside them, such as the layers, are read as templates load.
void CheckSettings(DataProblems& problems) {
    for (const std::string& path : Resources::List("settings")) {
        const Type* type = Type::Find(std::filesystem::path(path).filename().string());
        const std::unique_ptr<Object> settings = type ? type->Create<Object>() : nullptr;
        if (settings) problems.Try([&] { Resources::ReadInto(*settings, Resources::ReadNode(path).value()); });
    }
}
const Registered<DataCheck> settings({"settings", CheckSettings});

template <class Resource>
void LoadAll(DataProblems& problems) {
    for (const std::string& path : Resources::List(Resource::Folder))
        problems.Try([&] { Resources::Load<Resource>(path); });
}
const Registered<DataCheck> skeletons({"skeletons", LoadAll<SkeletonData>});
const Registered<DataCheck> graphs({"graphs", LoadAll<AnimatorGraph>});
const Registered<DataCheck> materials({"materials", LoadAll<Material>});
const Registered<DataCheck> meshes({"meshes", LoadAll<Mesh>});

}  // namespace
