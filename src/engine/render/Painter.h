#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"

/// Where a text sits in its rectangle.
enum class TextAnchor {
    // clang-format off
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
    // clang-format on
};
ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter,
     LowerRight)

struct TextStyle {
    float size = 40;  ///< Pixels to the em.
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    std::string_view font = Font::Body;
};

/// Paints straight onto the screen, in virtual pixels from the bottom left; what comes later lies on top.
class Painter final {
public:
    /// The size of a text when wrapped to `maxWidth`. Can be asked at any time.
    static Vector2 Measure(std::string_view text, const TextStyle& style, float maxWidth);

    Painter();

    void Fill(const Rect& area, Color color, float cornerRadius = 0);
    /// Shaded from `top` to `bottom`.
    void Fill(const Rect& area, Color top, Color bottom, float cornerRadius);
    /// As large as fits in `area`, centred.
    void Picture(const Sprite& sprite, const Rect& area, Color color = {});
    /// Stretched over `area`.
    void Picture(const std::shared_ptr<Texture>& texture, const Rect& area, Color color = {});
    /// Wrapped to the width of `area`.
    void Text(std::string_view text, const Rect& area, const TextStyle& style = {});

    void Clip(const Rect& area);
    void Unclip() { list.SetClip({}); }

    const DrawList& List() const& { return list; }
    DrawList List() && { return std::move(list); }

private:
    DrawList list;
};

/// What lies above the game and its debug controls, such as the phone's dialogs.
struct Overlay final {
    /// Raised only for frames that are drawn: keep input and layout out of it.
    static inline Event<Painter&> OnPaint;
};
