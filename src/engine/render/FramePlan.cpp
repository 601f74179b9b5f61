#include "engine/render/FramePlan.h"

#include "engine/render/Camera.h"
#include "engine/render/ClipRect.h"
#include "engine/render/DebugGui.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/TreeOrder.h"
#include "engine/scene/Registry.h"

namespace {

constexpr Rect WholeScreen{0, 0, 1, 1};

struct LooseMesh {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    Matrix toWorld;
    int frame;
};

std::vector<LooseMesh> looseMeshes;

void ForgetOldLooseMeshes() {
    std::erase_if(looseMeshes, [](const LooseMesh& loose) { return loose.frame != Time::FrameCount(); });
}

struct Visible {
    std::tuple<TreeOrder, SortingLayer, int, int, float, int> order;
    const Renderer* renderer;
    ViewArea clip;
};

ViewArea ClipOf(const Renderer& renderer, const Matrix& worldToView) {
    ViewArea clip;
    for (const ClipRect* clipRect : Registry<ClipRect>::All()) {
        const Transform& frame = clipRect->GetTransform();
        if (renderer.GetTransform().IsBelow(frame)) {
            clip = clip.Intersection(ViewArea::Of(clipRect->Area(), worldToView * frame.LocalToWorld()));
        }
    }
    return clip;
}

std::vector<Visible> Cull(const Camera& camera, const Matrix& worldToView) {
    std::vector<Visible> visibles;
    for (const Renderer* renderer : Registry<Renderer>::All()) {
        if (!camera.CullingMask().Contains(renderer->GetObject().Layer())) continue;
        const Bounds seen = Transformed(renderer->WorldBounds(), worldToView);
        const ViewArea area{seen.Min(), seen.Max()};
        if (!(area.Overlaps({}) && seen.Max().z >= camera.NearPlane() && seen.Min().z <= camera.FarPlane())) continue;

        const int queue = renderer->SharedMaterial() ? renderer->SharedMaterial()->renderQueue : Material::DefaultQueue;
        const TreeOrder rank = camera.DrawsInTreeOrder() ? TreeOrder(renderer->GetTransform()) : TreeOrder();
        visibles.push_back({{rank, renderer->GetSortingLayer(), renderer->SortingOrder(), queue, -seen.center.z,
                             renderer->InstanceId()},
                            renderer,
                            ClipOf(*renderer, worldToView)});
    }
    return visibles;
}

DrawList Film(const Camera& camera) {
    DrawList list(camera.WorldToView());
    std::vector<Visible> visibles = Cull(camera, list.WorldToView());
    std::ranges::sort(visibles, {}, &Visible::order);
    for (const Visible& visible : visibles) {
        list.SetClip(visible.clip);
        Guarded([&] { visible.renderer->Draw(list); });
    }
    list.SetClip({});
    if (!camera.CullingMask().Contains(0)) return list;
    for (const LooseMesh& loose : looseMeshes) {
        Guarded([&] { list.Add(*loose.material, loose.mesh->Corners(), loose.mesh->triangles, loose.toWorld); });
    }
    return list;
}

}  // namespace

FramePlan FramePlan::OfScene() {
    ForgetOldLooseMeshes();
    FramePlan plan;
    for (const Camera* camera : Camera::All()) {
        if (camera->ClearColor() && camera->Viewport() == WholeScreen) plan.passes.clear();
        plan.passes.push_back({camera->Viewport(), camera->ClearColor(), Film(*camera)});
    }

    Painter painter;
    std::vector<ScreenPicture*> pictures = Registry<ScreenPicture>::All();
    std::ranges::stable_sort(pictures, {}, &ScreenPicture::GetSortingLayer);
    for (const ScreenPicture* picture : pictures) picture->Paint(painter);
    DebugGui::Paint(painter);
    Overlay::OnPaint(painter);
    plan.passes.push_back({WholeScreen, std::nullopt, painter.List()});
    return plan;
}

void FramePlan::DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                         const Matrix& toWorld) {
    ForgetOldLooseMeshes();
    if (mesh && material) looseMeshes.push_back({std::move(mesh), std::move(material), toWorld, Time::FrameCount()});
}

int FramePlan::DrawCalls() const {
    std::size_t count = 0;
    for (const Pass& pass : passes) count += pass.list.Calls().size();
    return static_cast<int>(count);
}

float FramePlan::Overdraw() const {
    float overdraw = 0;
    for (const Pass& pass : passes) overdraw += pass.list.Overdraw() * pass.viewport.width * pass.viewport.height;
    return overdraw;
}
