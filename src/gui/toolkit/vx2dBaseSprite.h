#pragma once

#include "gui/core/ILayoutCellHandler.h"
#include "gui/toolkit/vx2dBaseMesh.h"
#include "gui/toolkit/vx2dSpriteCollectionData.h"

/// The base of all sprites: shows one sprite of a collection, tinted and scaled, in the shape that a subclass gives it.
class vx2dBaseSprite : public vx2dBaseMesh {
public:
    /// Raised when the sprite or the scale changed.
    Event<vx2dBaseSprite&> SpriteChanged;

    /// Null, after an error, for an unknown name.
    template <class T>
    static T* AddComponent(SceneObject& object, vx2dSpriteCollectionData& collection, std::string_view name) {
        const auto definition = FindDefinition(collection, name);
        return definition ? &AddComponent<T>(object, definition) : nullptr;
    }
    template <class T>
    static T& AddComponent(SceneObject& object, std::shared_ptr<const vx2dSpriteDefinition> definition) {
        T& added = object.AddComponent<T>();
        added.SetSprite(std::move(definition));
        return added;
    }
    /// A new object that shows `region`, in texels from the top left. `anchor` is measured from the region's top left.
    template <class T>
    static T& CreateFromTexture(const std::shared_ptr<Texture>& texture, PixelRect region, Vector2 anchor) {
        return AddComponent<T>(Scene::Create("Sprite"), DefinitionOf(texture, region, anchor));
    }

    /// Null for none.
    const vx2dSpriteDefinition* CurrentSprite() const { return sprite.get(); }
    const std::shared_ptr<vx2dSpriteCollectionData>& Collection();
    /// Names are unique in the game, so the sprite may be of any collection. False, after an error, for an unknown one.
    bool SetSprite(std::string_view name);
    bool SetSprite(vx2dSpriteCollectionData& newCollection, std::string_view name);
    /// Ids are clamped into the collection.
    void SetSprite(int id);
    void SetSprite(vx2dSpriteCollectionData& newCollection, int id);
    /// Null shows nothing.
    void SetSprite(std::shared_ptr<const vx2dSpriteDefinition> definition);
    int SpriteId() { return sprite ? GetSpriteIdByName(sprite->name) : -1; }
    int GetSpriteIdByName(std::string_view name) { return Collection() ? collection->GetSpriteIdByName(name) : -1; }

    Color GetColor() const { return color; }
    void SetColor(Color value);
    /// Scales the picture without the object's children.
    Vector3 Scale() const { return scale; }
    void SetScale(Vector3 value);
    bool FlipX() const { return scale.x < 0; }
    void SetFlipX(bool value) { SetScale({std::abs(scale.x) * (value ? -1.0f : 1.0f), scale.y, scale.z}); }
    bool FlipY() const { return scale.y < 0; }
    void SetFlipY(bool value) { SetScale({scale.x, std::abs(scale.y) * (value ? -1.0f : 1.0f), scale.z}); }
    /// Draws with a material of its own, also after the sprite changes; none returns to the atlas's.
    void SetShader(std::optional<Shader> value);

    /// Around what is drawn, in the object's space.
    Bounds GetBounds() const { return ToLocalBounds(Area()); }
    /// The same with the transparent border that the picture has on its sheet.
    Bounds GetUntrimmedBounds() const { return ToLocalBounds(UntrimmedArea()); }
    /// Moves the corners of the untrimmed bounds, by changing the scale and the object's position.
    void ReshapeBounds(Vector3 dMin, Vector3 dMax);
    /// One pixel of the sprite to one of the screen.
    void MakePixelPerfect();

    bool CreateBoxCollider() const { return createBoxCollider; }
    void SetCreateBoxCollider(bool value);
    bool UsesSpriteCollection(const vx2dSpriteCollectionData& other) { return Collection().get() == &other; }
    virtual void Build();
    void ForceBuild() { Build(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void RoundShiftChanged() override { UpdateGeometry(); }

    // These three are in the sprite's pixels, before scaling, and are only asked while there is a sprite.
    virtual SpriteGeometry Geometry() = 0;
    virtual Rect UntrimmedRect() const { return sprite->untrimmed; }
    virtual Rect DrawnRect() const { return sprite->area; }

    virtual void UpdateGeometry();
    virtual void UpdateColors();
    virtual Vector3 SnapVertex(Vector3 vertex) const { return FloorVertex(vertex); }
    void UpdateMaterial();
    void UpdateCollider();
    /// For a sprite that keeps its size in a cell: moves it to the cell's anchor. False for one that is to fill it.
    bool AlignIfSizeLocked(const LayoutCellInfo& info);

private:
    static std::shared_ptr<const vx2dSpriteDefinition> FindDefinition(vx2dSpriteCollectionData& collection,
                                                                      std::string_view name);
    static std::shared_ptr<const vx2dSpriteDefinition> DefinitionOf(const std::shared_ptr<Texture>& texture,
                                                                    PixelRect region, Vector2 anchor);
    void UpdateDefinitionColliders();
    bool ShowOrComplain(std::shared_ptr<const vx2dSpriteDefinition> definition, std::string_view name);
    Rect Area() const { return sprite ? DrawnRect() : Rect(); }
    Rect UntrimmedArea() const { return sprite ? UntrimmedRect() : Rect(); }
    Vector2 UnitsPerPixel() const { return Vector2(scale) / pixelsPerUnit; }
    Bounds ToLocalBounds(const Rect& area) const;

    std::shared_ptr<const vx2dSpriteDefinition> sprite;
    Color color;
    Vector3 scale{1};
    float pixelsPerUnit = 1;  ///< 100 in the world.
    std::optional<Shader> shader;
    bool isLayoutSizeLocked = false;
    bool createBoxCollider = false;  ///< Keeps a BoxCollider, added if need be, at the sprite's bounds.

    std::shared_ptr<vx2dSpriteCollectionData> collection;
    bool hasDefinitionColliders = false;

    COMPONENT(vx2dBaseSprite, vx2dBaseMesh, sprite, color, scale, pixelsPerUnit, shader, isLayoutSizeLocked,
              createBoxCollider)
};
