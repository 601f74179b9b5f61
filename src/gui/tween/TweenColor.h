#pragma once

#include "gui/tween/Tweener.h"

class Renderer;

/// Tweens the colour of an object's sprite, label, quad, mesh or ITweenColor: the first that it has.
class TweenColor final : public Tweener {
public:
    /// Starts the object from where it is now.
    static TweenColor& SetColor(SceneObject& object, Color color, float duration);

    /// After every write.
    Event<> OnColorChanged;

    SceneObject& Target() const { return target ? *target : GetObject(); }
    void SetTarget(SceneObject* object);
    std::string TargetName() const override { return Target().Name(); }

    /// Black when the target has no colour.
    Color CurrentColor();
    /// Writes the channels of the mask.
    void SetCurrentColor(Color color);
    bool IsReferenceSetUp() const { return static_cast<bool>(holder.component); }
    bool IsOnlyAlphaTween() const { return useChanelMask == std::array{false, false, false, true}; }

    std::array<bool, 4> useChanelMask{true, true, true, true};
    Color beginColor{1, 1, 1, 0};
    Color endColor{1, 1, 1, 1};

private:
    struct Holder {
        Ref<Component> component;
        std::function<Color()> read;
        std::function<void(Color)> write;
        Ref<Renderer> renderer;  ///< Of a sprite or label: switched off while it is invisible.
    };

    void Awake() override;
    void Start() override;
    template <class T, class Getter, class Setter>
    bool TryHolder(Getter get, Setter set);
    void InitReference(bool force);
    void TweenUpdateRuntime(float value, bool isFinished) override;

    Ref<SceneObject> target;  ///< None: its own object.
    Holder holder;
    bool needHandleMeshRenderer = false;

    COMPONENT(TweenColor, Tweener, useChanelMask, beginColor, endColor, target)
};
