#pragma once

#include "engine/core/Math.h"

class BoxCollider;
class Camera;
class ParticleSystem;
class ProceduralQuad;
class Transform;
class vx2dBaseSprite;
class vx2dSlicedSprite;
class vx2dTextMesh;
class vx2dUIMask;

/// By which of SizeHelper's factors x and y are multiplied.
enum class SizeFactor {
    One,
    MaxFactor,
    MinFactor,
    TwoFactor,  ///< x by the width's and y by the height's.
    HeightFactor,
    WidthFactor,
    MirrorTwoFactor,
    OnlyWidhtFactor,
    OnlyHeightFactor,
};
ENUM(SizeFactor, One, MaxFactor, MinFactor, TwoFactor, HeightFactor, WidthFactor, MirrorTwoFactor, OnlyWidhtFactor,
     OnlyHeightFactor)

/// Which sides are replaced by the screen's.
enum class Fit { DontFit, Height, Width, Full };
ENUM(Fit, DontFit, Height, Width, Full)

enum class RoundFloatEnum {
    DontRoundFloat = -1,
    RoundToInteger,
    RoundTo1DiginAfterPoint,
    RoundTo2DiginAfterPoint,
    RoundTo3DiginAfterPoint,
    RoundTo4DiginAfterPoint,
};
ENUM(RoundFloatEnum, DontRoundFloat, RoundToInteger, RoundTo1DiginAfterPoint, RoundTo2DiginAfterPoint,
     RoundTo3DiginAfterPoint, RoundTo4DiginAfterPoint)

/// Adapts what was designed for the base size of SizeHelperSettings to the logical screen. No factor touches z, and a
/// null target is ignored.
namespace SizeHelper {

/// The logical screen over the base size, fixed on first use.
Vector2 Factors();
inline float WidthFactor() {
    return Factors().x;
}
inline float HeightFactor() {
    return Factors().y;
}
inline float MaxFactor() {
    return std::max(WidthFactor(), HeightFactor());
}
inline float MinFactor() {
    return std::min(WidthFactor(), HeightFactor());
}
inline float Factor() {
    return HeightFactor() / WidthFactor();
}

/// Halves round away from zero.
float RoundFloat(float value, RoundFloatEnum rounding);
Vector2 RoundVector2(Vector2 vector, RoundFloatEnum rounding);
Vector3 RoundVector3(Vector3 vector, RoundFloatEnum rounding);

Vector3 RecalculateByFactor(Vector3 vector, SizeFactor type);
Vector3 RecalculateByFit(Vector3 vector, Fit fit, bool half);
/// Only the factors that are the same for x and y change a single value.
float RecalculateValue(float value, SizeFactor type);
Vector3 RecalculatePosition(Vector3 position, SizeFactor type, RoundFloatEnum rounding);
/// For the size of a grid's cells, or any other.
Vector2 RecalculateGrid(Vector2 cellSize, SizeFactor type, RoundFloatEnum rounding);

void RecalculatePosition(Transform* transform, SizeFactor type, RoundFloatEnum rounding);
void RecalculateScale(Transform* transform, SizeFactor type, RoundFloatEnum rounding);
void RecalculateMask(vx2dUIMask* mask, SizeFactor type, RoundFloatEnum rounding);
void RecalculateCollider(BoxCollider* collider, SizeFactor type, Fit fit, RoundFloatEnum rounding);
void RecalculateSizeSprite(vx2dBaseSprite* sprite, SizeFactor type, Fit fit, RoundFloatEnum rounding);
void RecalculateSizeSpriteFromTexture(vx2dBaseSprite* sprite, SizeFactor type, Fit fit, RoundFloatEnum rounding);
void RecalculateSizeSlicedSprite(vx2dSlicedSprite* sprite, SizeFactor type, RoundFloatEnum rounding);
void RecalculateSizeText(vx2dTextMesh* label, SizeFactor type, RoundFloatEnum rounding);
/// For a ColorQuad or a GradientQuad.
void RecalculateSizeQuad(ProceduralQuad* quad, SizeFactor type, RoundFloatEnum rounding);
void RecalculateSizeParticleSystem(ParticleSystem* particles, SizeFactor type, RoundFloatEnum rounding);
void RecalculateFOV(Camera* camera, SizeFactor type);

}  // namespace SizeHelper
