#pragma once

#include <array>

#include "gui/core/ILayoutCellHandler.h"
#include "gui/toolkit/vx2dBaseMesh.h"
#include "gui/toolkit/vx2dTextMeshData.h"

class vx2dSpriteCollectionData;

/// A label. Its text is localised, coloured by its markup, has its numbers grouped and is fitted to its limits, or to
/// its layout cell. However much is changed in a frame, it is rebuilt once, late in that frame.
class vx2dTextMesh final : public vx2dBaseMesh, public ILayoutCellHandler {
public:
    const vx2dTextMeshData& Data() const { return data; }

    /// As it was set: possibly a key.
    const std::string& Text() const { return data.text; }
    void SetText(const std::string& value) { Reformat(data.text, value); }
    const vx2dColoredText& FormattedText() { return data.FormattedText(); }
    Color GetColor() const { return data.color; }
    void SetColor(Color value) { Restyle(data.color, value); }
    Vector3 Scale() const { return data.scale; }
    void SetScale(Vector3 value) { Reformat(data.scale, value); }

    void SetFont(const vx2dFontData& value);
    const Font* FontInst() const { return data.font.Inst(); }
    /// The one that it woke with.
    const vx2dFontData& DefaultFontData() const { return defaultFontData; }

    void SetColor2(Color value) { Restyle(data.color2, value); }
    void SetColorS(Color value) { Restyle(data.colorS, value); }
    void SetUseGradient(bool value) { Restyle(data.useGradient, value); }
    void SetTextureGradient(int value) { Restyle(data.textureGradient, value); }
    void SetKerning(bool value) { Restyle(data.kerning, value); }
    void SetAnchor(Anchor value) { Restyle(data.anchor, value); }
    void SetLineSpacing(float value) { Restyle(data.lineSpacing, value); }
    void SetSpacing(float value);
    void SetMaxTextLength(float value) { Reformat(data.maxTextLength, value); }
    void SetMaxTextHeight(float value) { Reformat(data.maxTextHeight, value); }
    void SetBreakMode(LineBreakMode value) { Reformat(data.breakMode, value); }
    void SetShouldScaleInCellSize(bool value) { Reformat(data.shouldScaleInCellSize, value); }
    void SetDisableNumberGrouping(bool value) { Reformat(data.disableNumberGrouping, value); }
    void SetUseShortNumbers(bool value) { Reformat(data.useShortNumbers, value); }

    /// Of the formatted text, whether built yet or not.
    Bounds CurrentMeshBounds();
    /// Of another text with these settings. It is neither localised nor fitted.
    Bounds GetEstimatedMeshBoundsForString(std::string_view text) const;
    /// The corners of the last character's quad, as last built.
    std::array<Vector3, 4> LastLetterVertices();
    /// One unit of the font's size to one pixel of the screen.
    void MakePixelPerfect();
    /// Fonts are in no collection, so any may concern it.
    bool UsesSpriteCollection(const vx2dSpriteCollectionData&) const { return true; }

    void SetNeedUpdate();
    void ForceBuild();
    void RebuildAll() { ForceBuild(); }
    /// For vx2dUpdateManager. False while there is no font.
    bool DoNotUse__CommitInternal();

    void Draw(DrawList& list) const override;
    void RepositionForCell(const LayoutCellInfo& info) override;

private:
    template <class T>
    void Restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetNeedUpdate();
    }
    template <class T>
    void Reformat(T& field, const T& value) {
        if (field != value) data.DropFormattedText();
        Restyle(field, value);
    }

    void Awake() override;
    void RoundShiftChanged() override { SetNeedUpdate(); }

    vx2dTextMeshData data;

    vx2dFontData defaultFontData;
    Image gradients;                    ///< The pixels of the font's gradient texture.
    int currentNumberOfCharacters = 0;  ///< Quads; only ever grows.
    bool isQueued = false;

    COMPONENT(vx2dTextMesh, vx2dBaseMesh, data)
};
