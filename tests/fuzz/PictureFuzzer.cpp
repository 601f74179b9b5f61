/*
 * Measures and decodes the same bytes, then holds the decoded picture to the measured size, the
 * texture limit and its pixel count; input that does not decode passes.
 */
#include "engine/render/Image.h"
#include "fuzz/Fuzzer.h"

void Fuzz(std::string_view input) {
    const std::optional<PixelRect> size = Image::MeasureBytes(input);
    const std::optional<Image> image = Image::Decode(input);
    if (!image) return;
    Require(size && size->width == image->Width() && size->height == image->Height(),
            "a picture is as large as its header says");
    Require(image->Width() <= Image::LargestTexture && image->Height() <= Image::LargestTexture,
            "no picture is larger than the largest texture");
    // The cast makes the product a size_t multiplication.
    Require(image->Pixels().size() == static_cast<std::size_t>(image->Width()) * image->Height(),
            "every pixel is there");
}
