#pragma once

#include <map>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

/// How texel, vertex colour and material colour, multiplied together, reach the screen.
enum class Shader {
    Straight,
    Premultiplied,  ///< The vertex colours have already been multiplied by their alpha.
    Additive,
    Greyscale,      ///< Straight, with the texels greyed by the material's GreyscaleFactor before they are tinted.
    Opaque,         ///< Ignores alpha. The cheapest by far without a GPU: use it for whatever fills the screen.
    DistanceField,  ///< For font pages. The colour tints the fill, and the outline stays ink.
};
ENUM(Shader, Straight, Premultiplied, Additive, Greyscale, Opaque, DistanceField)

/// A shader with its texture and settings. A change shows in every renderer that shares the material.
/// In data: `{shader: Additive, texture: trail_penguin}`, or the name of such a file in data/materials/.
class Material final : public Object {
public:
    static constexpr std::string_view Folder = "materials";
    static constexpr std::string_view GreyscaleFactor = "_GrayscaleFactor";
    static constexpr int DefaultQueue = 3000;

    explicit Material(Shader initialShader = Shader::Straight, std::shared_ptr<Texture> initialTexture = nullptr)
        : shader(initialShader), texture(std::move(initialTexture)) {}

    std::shared_ptr<Material> Copy() const;
    float GetFloat(std::string_view property, float fallback = 0) const;
    void SetFloat(std::string_view property, float value) { floats[std::string(property)] = value; }

    std::string name;
    Shader shader;
    std::shared_ptr<Texture> texture;  ///< Null draws plain colour.
    Color color;
    Vector2 textureOffset{0};
    Vector2 textureScale{1};
    int renderQueue = DefaultQueue;  ///< Orders renderers of equal sorting layer and order, before their z does.
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<Texture>> textures;  ///< Further named slots, which no shader reads.

    FIELDS(Material, Object, name, shader, texture, color, textureOffset, textureScale, renderQueue, floats, textures)
};
