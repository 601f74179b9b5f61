/*
 * Holds a picture either as a file path with its size or as shared constant pixels, and decodes a
 * file only when its pixels are asked for. New pixels or sampling raise a shared revision, by
 * which the holder of an earlier GetContents() can tell that it is out of date.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

std::shared_ptr<Texture> Texture::Open(const std::string& path) {
    const std::optional<std::filesystem::path> found = Resources::FindFile(path, ".png");
    std::shared_ptr<Texture> texture = found ? FromFile(*found) : nullptr;
    if (texture) texture->SetSampling({.wrap = WrapMode::Repeat});
    return texture;
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = Resources::ReadFile(file);
    const std::optional<PixelRect> size = bytes ? Image::MeasureBytes(*bytes) : std::nullopt;
    return size ? std::make_shared<Texture>(file, size->width, size->height) : nullptr;
}

Texture::Texture(Image initialPixels) {
    SetPixels(std::move(initialPixels));
}

// The name is declared before the file, so the stem is taken before the path is moved from.
Texture::Texture(std::filesystem::path initialFile, int initialWidth, int initialHeight, bool isPremultiplied)
    : name(initialFile.stem()),
      file(std::move(initialFile)),
      width(initialWidth),
      height(initialHeight),
      premultiplied(isPremultiplied) {}

Rect Texture::UvOf(PixelRect texels) const {
    // Texels count down from the top, but v counts up: at height 100, texels from y 10 with height
    // 20 start at 100 - 10 - 20 = 70, so v runs from 0.7 to 0.9.
    const Vector2 size(width, height), bottomLeft(texels.x, height - texels.y - texels.height);
    return Rect::Between(bottomLeft / size, (bottomLeft + Vector2(texels.width, texels.height)) / size);
}

std::optional<Image> Texture::Contents::Read() const {
    if (file.empty()) return pixels ? *pixels : Image();
    const std::optional<std::string> bytes = Resources::ReadFile(file);
    return bytes ? Image::Decode(*bytes) : std::nullopt;
}

Image Texture::ReadPixels() const {
    if (std::optional<Image> image = GetContents().Read()) return std::move(*image);
    Log::Error("Cannot read the picture {}", file.string());
    return {width, height};
}

Texture::Contents Texture::GetContents() const {
    return {*revision, revision, width, height, sampling, premultiplied, file, pixels};
}

void Texture::SetPixels(Image value, bool isPremultiplied) {
    // Contents::Read() prefers a file to held pixels, so a path left here would hide the new
    // image.
    file.clear();
    width = value.Width();
    height = value.Height();
    // Makes a new image instead of writing into the old one, which earlier Contents may still
    // share.
    pixels = std::make_shared<const Image>(std::move(value));
    premultiplied = isPremultiplied;
    ++*revision;
}

bool Texture::LoadImage(std::string_view bytes) {
    std::optional<Image> decoded = Image::Decode(bytes);
    if (decoded) SetPixels(std::move(*decoded));
    return decoded.has_value();
}

void Texture::SetSampling(Sampling value) {
    sampling = value;
    ++*revision;
}
