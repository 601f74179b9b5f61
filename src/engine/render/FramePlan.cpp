/*
 * Turns the scene into the passes of one frame. OfScene walks the cameras from last to first; for
 * each, Cull finds and sorts what it sees and HidesAllBehind looks for a backdrop to start from.
 * The shots kept are then filmed in the opposite order, so that later cameras paint over earlier
 * ones, and a last pass over the whole screen goes on top. Meshes from DrawMesh wait in a shared
 * list, stamped with their frame, until Film adds them.
 */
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
    // Compared from left to right: place in the tree, layer, order within it, render queue, depth,
    // and the instance id, which settles ties the same way each time.
    std::tuple<TreeOrder, SortingLayer, int, int, float, int> order;
    const Renderer* renderer;
    ViewArea area;  ///< Around its bounds.
    ViewArea clip;
};

// Starts as the whole view and is narrowed by each clip rectangle that the renderer is below, so
// nested ones leave only what they share.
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

/// Back to front.
std::vector<Visible> Cull(const Camera& camera, const Matrix& worldToView) {
    std::vector<Visible> visibles;
    for (const Renderer* renderer : Registry<Renderer>::All()) {
        if (!camera.CullingMask().Contains(renderer->GetObject().Layer())) continue;
        const Bounds seen = Transformed(renderer->WorldBounds(), worldToView);
        const ViewArea area{seen.Min(), seen.Max()};
        if (!(area.Overlaps({}) && seen.Max().z >= camera.NearPlane() && seen.Min().z <= camera.FarPlane())) continue;

        const int queue = renderer->SharedMaterial() ? renderer->SharedMaterial()->renderQueue : Material::DefaultQueue;
        const TreeOrder rank = camera.DrawsInTreeOrder() ? TreeOrder(renderer->GetTransform()) : TreeOrder();
        // Depth is negated because it grows away from the camera: at depths 9 and 2 the keys are
        // -9 and -2, so the farther is drawn first.
        visibles.push_back({{rank, renderer->GetSortingLayer(), renderer->SortingOrder(), queue, -seen.center.z,
                             renderer->InstanceId()},
                            renderer,
                            area,
                            ClipOf(*renderer, worldToView)});
    }
    std::ranges::sort(visibles, {}, &Visible::order);
    return visibles;
}

/// Whether it is an opaque, upright rectangle that fills the view, as the backdrop of a full screen is.
bool HidesAllBehind(const Visible& visible, const Matrix& worldToView) {
    const std::shared_ptr<Material>& material = visible.renderer->SharedMaterial();
    // The clip lies within the view, so an area that reaches beyond it is first cut to -1 to 1 and
    // still counts as filling it.
    if (!material || material->shader != Shader::Opaque || visible.area.Intersection(visible.clip) != ViewArea())
        return false;

    DrawList alone(worldToView);
    Guarded([&] { visible.renderer->Draw(alone); });
    if (alone.Calls().size() != 1) return false;
    const std::vector<std::uint32_t>& indices = alone.Calls().front().indices;
    float painted = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return alone.Vertices()[indices[i + k]].position; };
        // Half the determinant is a triangle's area. Two triangles that just fill the view have 2
        // each, 4 in all, the same as their bounds of 2 by 2; a square turned by 45 degrees would
        // reach only half of its bounds.
        painted += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
    }
    constexpr float Rounding = 1e-4f;
    const Vector2 size = visible.area.max - visible.area.min;
    return std::abs(painted / (size.x * size.y) - 1) < Rounding;
}

DrawList Film(const Camera& camera, std::span<const Visible> visibles) {
    DrawList list(camera.WorldToView());
    for (const Visible& visible : visibles) {
        list.SetClip(visible.clip);
        Guarded([&] { visible.renderer->Draw(list); });
    }
    // The last renderer's clip must not cut the loose meshes.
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
    struct Shot {
        const Camera* camera;
        std::vector<Visible> visibles;
        std::size_t first;  ///< What lies behind a backdrop is not drawn.
    };
    // From the last camera back to one that covers the whole screen, since those before it would be painted over.
    std::vector<Shot> shots;
    const std::vector<Camera*> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Matrix worldToView = (*camera)->WorldToView();
        std::vector<Visible> visibles = Cull(**camera, worldToView);
        const auto backdrop = std::find_if(visibles.rbegin(), visibles.rend(), [&](const Visible& visible) {
            return HidesAllBehind(visible, worldToView);
        });
        const bool hasBackdrop = backdrop != visibles.rend();
        // Turns the reverse iterator into an index from the front: for the fourth of five, the
        // distance to the end is 4 and the index 3.
        const auto first = hasBackdrop ? static_cast<std::size_t>(std::distance(backdrop, visibles.rend()) - 1) : 0;
        shots.push_back({*camera, std::move(visibles), first});
        // A camera that covers just a part of the screen does not end the search, as earlier ones
        // still show around it.
        if ((hasBackdrop || (*camera)->ClearColor()) && (*camera)->Viewport() == WholeScreen) break;
    }

    FramePlan plan;
    for (auto shot = shots.rbegin(); shot != shots.rend(); ++shot) {
        const std::span<const Visible> seen = std::span(shot->visibles).subspan(shot->first);
        plan.passes.push_back({shot->camera->Viewport(), shot->camera->ClearColor(), Film(*shot->camera, seen)});
    }

    Painter painter;
    std::vector<ScreenPicture*> pictures = Registry<ScreenPicture>::All();
    // Stable, so pictures of the same layer keep their order in the registry.
    std::ranges::stable_sort(pictures, {}, &ScreenPicture::GetSortingLayer);
    for (const ScreenPicture* picture : pictures) picture->Paint(painter);
    DebugGui::Paint(painter);
    Overlay::OnPaint(painter);
    plan.passes.push_back({WholeScreen, std::nullopt, std::move(painter).List()});
    return plan;
}

void FramePlan::DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                         const Matrix& toWorld) {
    // Also done here, or meshes would pile up while no plan is made.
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
    // Weighted by the share of the screen: a list that fills its view twice, in a quarter of the
    // screen, adds 0.5.
    for (const Pass& pass : passes) overdraw += pass.list.Overdraw() * pass.viewport.width * pass.viewport.height;
    return overdraw;
}
