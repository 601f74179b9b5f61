/*
 * Changes to a label only mark it: they drop the formatted text if it depends on them, and queue
 * the label with vx2dUpdateManager. The commit then formats, lays out, rounds and offsets the
 * vertices in one go. Draw() uses that mesh as it is, or cuts it into shaded bands when the font
 * has a gradient texture.
 */
#include "gui/toolkit/vx2dTextMesh.h"

#include "gui/toolkit/vx2dTextGeomGen.h"
#include "gui/toolkit/vx2dUpdateManager.h"

REGISTER(vx2dTextMesh)

void vx2dTextMesh::SetFont(const vx2dFontData& value) {
    data.font = value;
    // The formatted text was fitted with the old font, so it must be made anew.
    data.DropFormattedText();
    ForceBuild();
}

void vx2dTextMesh::SetSpacing(float value) {
    if (value != data.Spacing()) Reformat(data.spacing, value);
}

Bounds vx2dTextMesh::CurrentMeshBounds() {
    return vx2dTextGeomGen::GetEstimatedBounds(FormattedText().Characters(), data);
}

Bounds vx2dTextMesh::GetEstimatedMeshBoundsForString(std::string_view text) const {
    return vx2dTextGeomGen::GetEstimatedBounds(vx2dColoredText(text).Characters(), data);
}

std::array<Vector3, 4> vx2dTextMesh::LastLetterVertices() {
    std::array<Vector3, 4> corners;
    // The text may have grown since the last build, so the count is held to the quads that exist.
    // The third quad starts at vertex 8.
    const int quads = std::min(data.RequiredCharactersCount(), currentNumberOfCharacters);
    if (quads > 0) std::copy_n(CachedMesh().Vertices().begin() + 4 * (quads - 1), corners.size(), corners.begin());
    return corners;
}

void vx2dTextMesh::MakePixelPerfect() {
    // The signs are kept, so a mirrored label stays mirrored.
    if (const auto size = PixelSize()) SetScale(Vector3(Sign(data.scale.x), Sign(data.scale.y), 1) * *size);
}

void vx2dTextMesh::SetNeedUpdate() {
    // Only the first request since the last build joins the queue.
    if (!std::exchange(isQueued, true)) vx2dUpdateManager::QueueCommit(*this);
}

void vx2dTextMesh::ForceBuild() {
    if (FontInst()) SetCurrentMaterial(FontInst()->GetMaterial());
    const bool hasGradients = data.font.textureGradients && data.font.gradientTexture;
    // Read once here rather than at each Draw(). An empty image sends Draw() down the plain path.
    gradients = hasGradients ? data.font.gradientTexture->ReadPixels() : Image();
    SetNeedUpdate();
}

bool vx2dTextMesh::DoNotUse__CommitInternal() {
    if (!FontInst()) return false;

    // After 10 characters, a text of 4 still has 10 quads, 6 of them spare, so the triangles never
    // need to shrink.
    currentNumberOfCharacters = std::max(currentNumberOfCharacters, data.RequiredCharactersCount());
    Mesh& cached = CachedMesh();
    vx2dTextGeomGen::SetTextMeshGeom(cached, FormattedText(), data, currentNumberOfCharacters);
    const Vector3 offset = data.font.resultMeshCustomOffset;
    if (!IsRoundShiftDisabled() || Vector2(offset) != Vector2(0)) {
        std::vector<Vector3> vertices = cached.Vertices();
        // The offset is added after the rounding, which would otherwise swallow its fraction.
        for (Vector3& vertex : vertices) vertex = (IsRoundShiftDisabled() ? vertex : FloorVertex(vertex)) + offset;
        cached.SetVertices(std::move(vertices));
    }
    cached.SetBounds(AdjustedMeshBounds(cached.GetBounds(), SortingOrder()));
    MarkMeshModified();
    isQueued = false;
    return true;
}

void vx2dTextMesh::Draw(DrawList& list) const {
    if (gradients.Pixels().empty() || !SharedMesh() || !SharedMaterial()) return vx2dBaseMesh::Draw(list);

    const std::vector<Vertex> corners = vx2dTextGeomGen::ShadeGlyphs(*SharedMesh(), gradients, data.font.gradientCount);
    std::vector<int> triangles;
    // Every four corners are one band, in the order that ExtendTriangles() expects.
    vx2dTextGeomGen::ExtendTriangles(triangles, static_cast<int>(corners.size()) / 4);
    list.Add(*SharedMaterial(), corners, triangles, GetTransform().LocalToWorld());
}

void vx2dTextMesh::RepositionForCell(const LayoutCellInfo& info) {
    // Indexed by the number of the cell's anchor, so the order must follow that enum. A number
    // past the end makes at() throw.
    static constexpr std::array AnchorFor{Anchor::UpperCenter, Anchor::LowerCenter, Anchor::MiddleLeft,
                                          Anchor::MiddleRight, Anchor::MiddleCenter};
    SetMaxTextLength(info.cellRect.width);
    SetMaxTextHeight(info.cellRect.height);
    SetAnchor(AnchorFor.at(static_cast<std::size_t>(info.anchor)));
    GetTransform().SetLocalPosition(info.OnAnchor(GetTransform().LocalPosition()));
}

void vx2dTextMesh::Awake() {
    // Taken on waking, before SetFont() can replace it in a running scene.
    defaultFontData = data.font;
    // A template that was measured would hand its result on to every copy.
    data.DropFormattedText();
    ForceBuild();
}
