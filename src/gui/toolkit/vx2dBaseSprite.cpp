/*
 * Turns a sprite definition, a colour, a scale and a shader into the mesh, material and colliders
 * of an object. A new definition moves the retain from the old collection to the new one, rebuilds
 * everything and then raises SpriteChanged. UpdateGeometry ends in UpdateColors, which marks the
 * mesh as modified, so a colour change alone can skip the geometry. Subclasses give their shape in
 * pixels, and scale over pixelsPerUnit converts it to units.
 */
#include "gui/toolkit/vx2dBaseSprite.h"

#include "engine/physics/BoxCollider.h"
#include "frame/app/CustomDebug.h"
#include "gui/toolkit/vx2dColliderData.h"

REGISTER(vx2dBaseSprite)

using vx2dSpriteCollectionDataRetainCount::AddRetain;
using vx2dSpriteCollectionDataRetainCount::RemoveRetain;

const std::shared_ptr<vx2dSpriteCollectionData>& vx2dBaseSprite::Collection() {
    // Cached until SetSprite clears it. A collection is only stored while there is a sprite, so
    // code that has checked the collection may dereference the sprite.
    if (!collection && sprite) collection = vx2dSpriteCollectionData::Of(*sprite);
    return collection;
}

bool vx2dBaseSprite::SetSprite(std::string_view name) {
    return ShowOrComplain(Sprite::Open(std::string(name)), name);
}

bool vx2dBaseSprite::SetSprite(vx2dSpriteCollectionData& newCollection, std::string_view name) {
    return ShowOrComplain(newCollection.GetSpriteDefinition(name), name);
}

void vx2dBaseSprite::SetSprite(int id) {
    if (Collection()) SetSprite(*collection, id);
}

void vx2dBaseSprite::SetSprite(vx2dSpriteCollectionData& newCollection, int id) {
    SetSprite(newCollection.GetSpriteDefinition(Clamp(id, 0, newCollection.Count() - 1)));
}

void vx2dBaseSprite::SetSprite(std::shared_ptr<const vx2dSpriteDefinition> definition) {
    // The same definition does nothing here, not even a rebuild; ForceBuild is for that.
    if (definition == sprite) return;

    // This must come before the cached collection is cleared, or the old one would keep its
    // retain.
    RemoveRetain(collection.get(), *this);
    collection = nullptr;
    sprite = std::move(definition);
    // The cache is empty by now, so Collection() looks up the new sprite's collection.
    AddRetain(Collection().get(), *this);
    Build();
    SpriteChanged(*this);
}

void vx2dBaseSprite::SetColor(Color value) {
    if (std::exchange(color, value) != value) UpdateColors();
}

void vx2dBaseSprite::SetScale(Vector3 value) {
    if (std::exchange(scale, value) == value) return;
    UpdateGeometry();
    UpdateCollider();
    SpriteChanged(*this);
}

void vx2dBaseSprite::SetShader(std::optional<Shader> value) {
    if (std::exchange(shader, value) != value) UpdateMaterial();
}

void vx2dBaseSprite::ReshapeBounds(Vector3 dMin, Vector3 dMax) {
    const Bounds before = GetUntrimmedBounds();
    // A flat picture cannot be stretched, and its size is the divisor below.
    if (before.size.x == 0 || before.size.y == 0) return;

    // A width of 10 with dMin.x = -2 and dMax.x = 3 becomes 15, so the scale grows by 1.5.
    SetScale(scale * Vector3(Vector2(before.size + dMax - dMin) / Vector2(before.size), 1));
    // Scaling has already moved the corner, so the object makes up the difference. In that example
    // a left edge of -5 went to -7.5 but belongs at -7, which moves the object by 0.5.
    GetTransform().SetPosition(GetTransform().ToWorld(before.Min() + dMin - GetUntrimmedBounds().Min()));
}

void vx2dBaseSprite::MakePixelPerfect() {
    // Makes UnitsPerPixel equal to a screen pixel and keeps the flips: 0.01 at 100 pixels per unit
    // gives scale 1. Without a camera for this layer the scale stays.
    if (const auto size = PixelSize()) SetScale(Vector3(Sign(scale.x), Sign(scale.y), 1) * *size * pixelsPerUnit);
}

void vx2dBaseSprite::SetCreateBoxCollider(bool value) {
    createBoxCollider = value;
    UpdateCollider();
}

void vx2dBaseSprite::Build() {
    UpdateGeometry();
    UpdateMaterial();
    UpdateCollider();
}

void vx2dBaseSprite::Awake() {
    AddRetain(Collection().get(), *this);
    if (sprite) Build();
}

void vx2dBaseSprite::OnDestroy() {
    RemoveRetain(collection.get(), *this);
}

void vx2dBaseSprite::UpdateGeometry() {
    // Without a sprite the empty geometry clears the mesh, since Geometry may not be called then.
    SpriteGeometry geometry = sprite ? Geometry() : SpriteGeometry();
    std::vector<Vector3> vertices;
    vertices.reserve(geometry.positions.size());
    for (const Vector2& position : geometry.positions) {
        const Vector3 vertex(position * UnitsPerPixel(), 0);
        // Snapping comes after scaling, because it works on units and not on the sprite's pixels.
        vertices.push_back(IsRoundShiftDisabled() ? vertex : SnapVertex(vertex));
    }

    Mesh& cached = CachedMesh();
    cached.SetVertices(std::move(vertices));
    cached.SetBounds(AdjustedMeshBounds(GetBounds(), SortingOrder()));
    cached.uv = std::move(geometry.uvs);
    cached.triangles = std::move(geometry.triangles);
    // Has to follow SetVertices, as the number of colours is taken from the vertices.
    UpdateColors();
}

void vx2dBaseSprite::UpdateColors() {
    const bool isPremultiplied = shader == Shader::Premultiplied;
    Mesh& cached = CachedMesh();
    // White at alpha 0.5 becomes 0.5 in all four channels; WithAlpha keeps the alpha itself from
    // being multiplied.
    cached.colors.assign(cached.Vertices().size(), isPremultiplied ? (color * color.a).WithAlpha(color.a) : color);
    MarkMeshModified();
}

void vx2dBaseSprite::UpdateMaterial() {
    if (!sprite) {
        SetCurrentMaterial(nullptr);
        return;
    }
    // The shader is changed on a copy, because other sprites share the atlas's material.
    const std::shared_ptr<Material> chosen = shader ? sprite->material->Copy() : sprite->material;
    if (shader) chosen->shader = *shader;
    SetCurrentMaterial(chosen);
}

void vx2dBaseSprite::UpdateCollider() {
    if (!createBoxCollider) return UpdateDefinitionColliders();

    const Bounds bounds = GetBounds();
    BoxCollider& collider = GetObject().GetOrAddComponent<BoxCollider>();
    collider.SetCenter(bounds.center);
    collider.SetSize({Vector2(bounds.size), 1});
}

void vx2dBaseSprite::UpdateDefinitionColliders() {
    const vx2dColliderData* colliders = Collection() ? collection->CollidersOf(*sprite) : nullptr;
    // Colliders that no sprite has ever claimed are the template's own.
    if (std::exchange(hasDefinitionColliders, colliders != nullptr) && !colliders) {
        // Empty data disables the colliders that the previous sprite had claimed.
        vx2dColliderData().ApplyTo(GetObject(), {}, {});
    }
    if (!colliders) return;

    // Fits the colliders to a subclass's rect. If a sprite spans -10 to 10 and its rect 0 to 60,
    // the stretch is 3 and the origin 30, so -10 lands on 0.
    const Vector2 stretch = UntrimmedRect().Size() / sprite->untrimmed.Size();
    const Vector2 origin = UntrimmedRect().Min() - sprite->untrimmed.Min() * stretch;
    colliders->ApplyTo(GetObject(), origin * UnitsPerPixel(), stretch * UnitsPerPixel());
}

bool vx2dBaseSprite::AlignIfSizeLocked(const LayoutCellInfo& info) {
    if (!isLayoutSizeLocked) return false;
    GetTransform().SetLocalPosition(info.Aligned(GetTransform().LocalPosition(), GetUntrimmedBounds().size));
    return true;
}

std::shared_ptr<const vx2dSpriteDefinition> vx2dBaseSprite::FindDefinition(vx2dSpriteCollectionData& collection,
                                                                           std::string_view name) {
    auto definition = collection.GetSpriteDefinition(name);
    if (!definition) {
        CustomDebug::LogError("Unable to find sprite named {} in sprite collection {}", name,
                              collection.SpriteCollectionName());
    }
    return definition;
}

std::shared_ptr<const vx2dSpriteDefinition> vx2dBaseSprite::DefinitionOf(const std::shared_ptr<Texture>& texture,
                                                                         PixelRect region, Vector2 anchor) {
    const std::shared_ptr<Sprite> definition = Sprite::FromTexture(texture);
    const Vector2 size(region.width, region.height);
    // The y axis points up here, while the anchor counts down from the top. A 20 by 10 region with
    // anchor (5, 4) spans -5 to 15 across and -6 to 4 upwards.
    definition->area = definition->untrimmed = {-anchor.x, anchor.y - size.y, size.x, size.y};
    definition->uv = texture->UvOf(region);
    return definition;
}

bool vx2dBaseSprite::ShowOrComplain(std::shared_ptr<const vx2dSpriteDefinition> definition, std::string_view name) {
    if (!definition) {
        CustomDebug::LogError("SetSprite - Sprite not found in collection: {}", name);
        return false;
    }
    SetSprite(std::move(definition));
    return true;
}

Bounds vx2dBaseSprite::ToLocalBounds(const Rect& area) const {
    // A flip mirrors the centre but must not make the size negative: 0 to 10 at scale -1 has
    // centre -5 and size 10.
    return {{area.Center() * UnitsPerPixel(), 0}, {glm::abs(area.Size() * UnitsPerPixel()), 0}};
}
