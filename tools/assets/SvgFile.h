#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The start tag of one element of an SVG file.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    int depth = 0;  ///< The root is 0.
    int line = 0;
};

/// An SVG source: its elements, for finding sprites, and its rendering by rsvg-convert.
class SvgFile final {
public:
    /// Throws DataError for what the renderer would drop without a word, such as a broken reference.
    explicit SvgFile(std::filesystem::path file);

    const std::filesystem::path& Path() const { return file; }
    const std::vector<SvgElement>& Elements() const { return elements; }
    const SvgElement& Root() const { return elements.front(); }
    /// Texels per SVG pixel.
    float Density() const;

    /// The numbers in an attribute: exactly `count` of them, or none when the element lacks it.
    std::vector<float> Numbers(const SvgElement& element, const std::string& attribute, std::size_t count) const;
    float Number(const SvgElement& element, const std::string& attribute, float fallback) const;

    /// Renders the whole drawing at its density.
    void Render(const std::filesystem::path& png) const;
    /// Renders it centred and just large enough to cover a picture of this size.
    void RenderCovering(const std::filesystem::path& png, int width, int height) const;

private:
    void Scan(const std::string& text);
    void CheckSupport() const;
    void Convert(const std::filesystem::path& png, std::vector<std::string> options) const;

    std::filesystem::path file;
    std::vector<SvgElement> elements;
};
