/*
 * Scales positions, sizes and colliders by the ratio of the logical screen to the base size.
 * FactorsOf turns a SizeFactor into a pair for x and y, RecalculateByFactor and RecalculateGrid
 * multiply by it, and the functions that take a target pass its current value through them and
 * store the result. Where a Fit is given, it replaces the scaled side before rounding. Since the
 * current value is both input and output, a second call on the same target scales it again.
 */
#include "gui/core/SizeHelper.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "gui/core/ScreenDimensions.h"
#include "gui/core/SizeHelperSettings.h"
#include "gui/toolkit/vx2dSlicedSprite.h"
#include "gui/toolkit/vx2dTextMesh.h"
#include "gui/toolkit/vx2dUIMask.h"
#include "gui/widgets/ProceduralQuad.h"

namespace SizeHelper {

// With a width factor of 2 and a height factor of 1, MaxFactor gives {2, 2}, TwoFactor {2, 1} and
// MirrorTwoFactor {1, 2}. One leaves the switch and gets the neutral pair at the end.
static Vector2 FactorsOf(SizeFactor type) {
    switch (type) {
        case SizeFactor::MaxFactor: return Vector2(MaxFactor());
        case SizeFactor::MinFactor: return Vector2(MinFactor());
        case SizeFactor::TwoFactor: return Factors();
        case SizeFactor::HeightFactor: return Vector2(HeightFactor());
        case SizeFactor::WidthFactor: return Vector2(WidthFactor());
        case SizeFactor::MirrorTwoFactor: return {HeightFactor(), WidthFactor()};
        case SizeFactor::OnlyWidhtFactor: return {WidthFactor(), 1};
        case SizeFactor::OnlyHeightFactor: return {1, HeightFactor()};
        case SizeFactor::One: break;
    }
    return Vector2(1);
}

Vector2 Factors() {
    // The static is computed in the first call and kept, so a change of the base size or of the
    // screen counts only if it comes before that call.
    static const Vector2 factors = ScreenDimensions::Size() / Vector2(SizeHelperSettings::Instance().baseWidth,
                                                                      SizeHelperSettings::Instance().baseHeight);
    return factors;
}

float RoundFloat(float value, RoundFloatEnum rounding) {
    static constexpr std::array Powers{1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f};
    const auto digits = static_cast<std::size_t>(rounding);
    // DontRoundFloat is -1, which the cast to an unsigned type turns into a huge number, so it
    // fails the bounds check and the value comes back untouched. With two digits, 1.256 becomes
    // 125.6, then 126, then 1.26.
    return digits < Powers.size() ? std::round(value * Powers[digits]) / Powers[digits] : value;
}

Vector2 RoundVector2(Vector2 vector, RoundFloatEnum rounding) {
    return {RoundFloat(vector.x, rounding), RoundFloat(vector.y, rounding)};
}

// Rounds z as well, so a z that no factor has touched can still change here.
Vector3 RoundVector3(Vector3 vector, RoundFloatEnum rounding) {
    return {RoundVector2(vector, rounding), RoundFloat(vector.z, rounding)};
}

Vector3 RecalculateByFactor(Vector3 vector, SizeFactor type) {
    return vector * Vector3(FactorsOf(type), 1);
}

// Overwrites the chosen sides whatever the vector held, so it has to run after the factors. With
// `half`, a screen 1280 wide gives 640; sprites ask for that, colliders for the full size.
Vector3 RecalculateByFit(Vector3 vector, Fit fit, bool half) {
    const Vector2 screen = ScreenDimensions::Size() * (half ? 0.5f : 1.0f);
    if (fit == Fit::Width || fit == Fit::Full) vector.x = screen.x;
    if (fit == Fit::Height || fit == Fit::Full) vector.y = screen.y;
    return vector;
}

// Factors that may differ between x and y offer no single number, so for those, as for One, the
// value is returned as it came. For the uniform ones x and y are equal and x is enough.
float RecalculateValue(float value, SizeFactor type) {
    const bool isUniform = type == SizeFactor::MaxFactor || type == SizeFactor::MinFactor ||
                           type == SizeFactor::HeightFactor || type == SizeFactor::WidthFactor;
    return isUniform ? value * FactorsOf(type).x : value;
}

Vector3 RecalculatePosition(Vector3 position, SizeFactor type, RoundFloatEnum rounding) {
    return RoundVector3(RecalculateByFactor(position, type), rounding);
}

Vector2 RecalculateGrid(Vector2 cellSize, SizeFactor type, RoundFloatEnum rounding) {
    return RoundVector2(cellSize * FactorsOf(type), rounding);
}

void RecalculatePosition(Transform* transform, SizeFactor type, RoundFloatEnum rounding) {
    if (transform) transform->SetLocalPosition(RecalculatePosition(transform->LocalPosition(), type, rounding));
}

void RecalculateScale(Transform* transform, SizeFactor type, RoundFloatEnum rounding) {
    if (transform) transform->SetLocalScale(RecalculatePosition(transform->LocalScale(), type, rounding));
}

// The new size is stored before Build, so that the mask is built from it.
void RecalculateMask(vx2dUIMask* mask, SizeFactor type, RoundFloatEnum rounding) {
    if (!mask) return;
    mask->size = RecalculateGrid(mask->size, type, rounding);
    mask->Build();
}

// The fit applies to the size alone. The centre is only scaled, so a collider fitted to the screen
// keeps its scaled offset.
void RecalculateCollider(BoxCollider* collider, SizeFactor type, Fit fit, RoundFloatEnum rounding) {
    if (!collider) return;
    collider->SetSize(
        RoundVector3(RecalculateByFit(RecalculateByFactor(collider->Size(), type), fit, false), rounding));
    collider->SetCenter(RecalculatePosition(collider->Center(), type, rounding));
}

void RecalculateSizeSprite(vx2dBaseSprite* sprite, SizeFactor type, Fit fit, RoundFloatEnum rounding) {
    if (!sprite) return;
    sprite->SetScale(RoundVector3(RecalculateByFit(RecalculateByFactor(sprite->Scale(), type), fit, true), rounding));
}

// The build comes first because the scale is read right after it. RecalculateSizeSprite does its
// own null check, so only ForceBuild needs one here.
void RecalculateSizeSpriteFromTexture(vx2dBaseSprite* sprite, SizeFactor type, Fit fit, RoundFloatEnum rounding) {
    if (sprite) sprite->ForceBuild();
    RecalculateSizeSprite(sprite, type, fit, rounding);
}

void RecalculateSizeSlicedSprite(vx2dSlicedSprite* sprite, SizeFactor type, RoundFloatEnum rounding) {
    if (sprite) sprite->SetDimensions(RecalculateGrid(sprite->Dimensions(), type, rounding));
}

void RecalculateSizeText(vx2dTextMesh* label, SizeFactor type, RoundFloatEnum rounding) {
    if (label) label->SetScale(RecalculatePosition(label->Scale(), type, rounding));
}

void RecalculateSizeQuad(ProceduralQuad* quad, SizeFactor type, RoundFloatEnum rounding) {
    if (quad) quad->SetSize(RecalculateGrid(quad->Size(), type, rounding));
}

// Scales both the transform and the start size. The latter goes through RecalculateValue, so with
// TwoFactor only the transform changes, while a MinFactor of 2 takes a multiplier of 3 to 6.
void RecalculateSizeParticleSystem(ParticleSystem* particles, SizeFactor type, RoundFloatEnum rounding) {
    if (!particles) return;
    RecalculateScale(&particles->GetTransform(), type, rounding);
    particles->SetStartSizeMultiplier(RoundFloat(RecalculateValue(particles->StartSizeMultiplier(), type), rounding));
}

// Unlike the others it doesn't round, and a factor that isn't uniform leaves the angle as it is.
void RecalculateFOV(Camera* camera, SizeFactor type) {
    if (camera) camera->SetFieldOfView(RecalculateValue(camera->FieldOfView(), type));
}

}  // namespace SizeHelper
