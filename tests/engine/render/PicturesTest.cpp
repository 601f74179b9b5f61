#include <random>

#include <malloc.h>
#include <stb_image_write.h>

#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/Qoi.h"
#include "support/SceneTest.h"

namespace {

using PicturesTest = SceneTest;

TEST_F(PicturesTest, QoiKeepsEveryPixelAndRefusesAFileCutShort) {
    // Steps of every size, and long runs, so that each operation of the format is used.
    Image image(300, 40);
    std::mt19937 random(1);
    Pixel pixel;
    for (int y = 0; y < image.Height(); ++y) {
        const auto step = [&](std::uint8_t& channel) {
            channel += static_cast<std::uint8_t>(random() % (1 + y * y / 8) - y / 2);
        };
        for (int x = 0; x < image.Width(); ++x) {
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) step(*channel);
            if (x % 97 == 96) step(pixel.a);
            image.At(x, y) = x % 50 == 49 && y > 1 ? image.At(x - 3, y) : pixel;
        }
    }
    const std::string bytes = EncodeQoi(image);
    EXPECT_TRUE(std::ranges::equal(Image::Decode(bytes).value().Pixels(), image.Pixels()));
    for (const long size : {0L, 10L, 30L, std::ssize(bytes) - 9})
        EXPECT_FALSE(Image::Decode(bytes.substr(0, size))) << size;
}

/// A picture of one kind, of any size, as a file holds it.
std::string Encoded(std::string_view kind, int width, int height) {
    const Image image(width, height, {10, 200, 30, 255});
    if (kind == "qoi") return EncodeQoi(image);
    std::string bytes;
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    const bool isWritten = kind == "png"
                               ? stbi_write_png_to_func(write, &bytes, width, height, 4, image.Pixels().data(), 0)
                               : stbi_write_jpg_to_func(write, &bytes, width, height, 4, image.Pixels().data(), 90);
    return isWritten ? bytes : std::string();
}

/// Of the same pixel, in kinds that the system's image library reads as well, and that the game does not.
std::vector<std::pair<const char*, std::string>> OtherKinds() {
    const std::string gif("GIF89a\1\0\1\0\x80\0\0\0\xff\0\xff\xff\xff!\xf9\4\1\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;",
                          43);
    std::string bmp(
        "BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0\0\0\0\0\4\0\0\0"
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x1e\xc8\x0a\0",
        58);
    const std::string tga("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\x1e\xc8\x0a", 21);
    const std::string ppm16 = std::string("P6 1 1 65535\n") + std::string("\x0a\0\xc8\0\x1e\0", 6);
    const std::string ppm = std::string("P6 1 1 255\n") + "\x0a\xc8\x1e";
    const std::string hdr = std::string("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n") + "\x10\x80\x20\x81";
    const std::string psd = std::string("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\1\0\0\0\1\0\x08\0\3", 26) +
                            std::string(12, '\0') + std::string("\0\0\x0a\xc8\x1e", 5);
    return {{"GIF", gif}, {"BMP", bmp}, {"TGA", tga}, {"16-bit PPM", ppm16}, {"PPM", ppm}, {"HDR", hdr}, {"PSD", psd}};
}

// The largest texture is known from the header, before anything is decoded.
TEST_F(PicturesTest, OnlyPngJpegAndQoiAsLargeAsTheLargestTextureAreRead) {
    constexpr int Largest = Image::LargestTexture;
    for (const char* kind : {"png", "jpeg", "qoi"}) {
        for (const auto& [width, height] : {std::pair(Largest, 1), std::pair(1, Largest)}) {
            const auto image = Image::Decode(Encoded(kind, width, height));
            ASSERT_TRUE(image) << kind << " " << width << " x " << height;
            EXPECT_EQ(image->At(width - 1, height - 1).g, 200) << kind;
            EXPECT_FALSE(Image::Decode(Encoded(kind, width + (width > 1), height + (height > 1))))
                << kind << " one beyond " << width << " x " << height;
        }
    }
    for (const auto& [kind, bytes] : OtherKinds()) {
        EXPECT_FALSE(Image::Decode(bytes)) << kind;
        EXPECT_FALSE(Image::MeasureBytes(bytes)) << kind;
    }
}

// The kind is known from the first bytes, before the library is given them: it takes a JPEG behind a fill byte too.
TEST_F(PicturesTest, APictureIsReadOnlyIfItsFirstBytesNameItsKind) {
    const std::string padded = "\xff" + Encoded("jpeg", 4, 4);
    ASSERT_TRUE(ImageLibrary::Decode(padded));
    EXPECT_FALSE(Image::Decode(padded));
    EXPECT_FALSE(Image::MeasureBytes(padded));
}

// Whatever else the system's build of the library reads, ours does not, if given it straight.
TEST_F(PicturesTest, TheImageLibraryReadsPngAndJpegAlone) {
    for (const char* kind : {"png", "jpeg"}) {
        EXPECT_EQ(ImageLibrary::Measure(Encoded(kind, 3, 2)), (PixelRect{0, 0, 3, 2})) << kind;
        EXPECT_EQ(ImageLibrary::Decode(Encoded(kind, 3, 2)).value().At(2, 1).g, 200) << kind;
    }
    for (const auto& [kind, bytes] : OtherKinds()) {
        EXPECT_FALSE(ImageLibrary::Decode(bytes)) << kind;
        EXPECT_FALSE(ImageLibrary::Measure(bytes)) << kind;
    }
}

// A scan may name a Huffman table that the file never defines, which the library's reader then takes from its memory
// as it finds it: the same bytes give the same picture whatever that memory held before.
TEST_F(PicturesTest, AJpegWhoseScanNamesATableThatItNeverDefinedReadsTheSameWhateverTheMemoryHeld) {
    std::string bytes = Encoded("jpeg", 16, 16);
    const std::size_t scan = bytes.find("\xff\xda");
    ASSERT_NE(scan, std::string::npos);
    // After the marker and its length: the count of components, then each one's number and tables, DC and AC.
    const auto components = static_cast<std::size_t>(bytes.at(scan + 4));
    for (std::size_t component = 0; component < components; ++component) bytes.at(scan + 6 + 2 * component) = '\x33';
    const auto read = [&](int leftover) {
        // Whatever is allocated holds this byte's complement until it is written.
        mallopt(M_PERTURB, leftover);
        std::optional<Image> image = Image::Decode(bytes);
        mallopt(M_PERTURB, 0);
        return image ? std::vector<Pixel>(image->Pixels().begin(), image->Pixels().end()) : std::vector<Pixel>();
    };
    const std::vector<Pixel> fresh = read(0);
    for (const int leftover : {0x01, 0x55, 0x7f, 0xaa, 0xfe}) {
        EXPECT_TRUE(read(leftover) == fresh) << "with memory that held " << leftover;
    }
}

TEST_F(PicturesTest, EverySpriteIsFoundByNameWithItsPageAndInsideItsFrame) {
    ASSERT_FALSE(Atlas::All().empty());
    for (const Atlas& atlas : Atlas::All()) {
        for (const auto& sprite : atlas.sprites) {
            SCOPED_TRACE(sprite->name);
            EXPECT_EQ(Sprite::Find(sprite->name), sprite.get());
            EXPECT_TRUE(Rect(0, 0, 1, 1).Contains(sprite->uv.Min()) && Rect(0, 0, 1, 1).Contains(sprite->uv.Max()));
            const Rect frame = Rect::Around(sprite->untrimmed.Center(), sprite->untrimmed.Size() + 0.01f);
            EXPECT_TRUE(frame.Contains(sprite->area.Min()) && frame.Contains(sprite->area.Max()));
        }
    }
    EXPECT_THROW(Define("SpriteRenderer: {sprite: no_such_sprite}"), DataError);
}

TEST_F(PicturesTest, PagesAreBakedAndReadAsPremultiplied) {
    for (const Atlas& atlas : Atlas::All()) {
        const Texture& page = *atlas.pages.front()->texture;
        SCOPED_TRACE(page.name);
        EXPECT_TRUE(page.IsPremultiplied());
        const Image pixels = page.ReadPixels();
        EXPECT_TRUE(std::ranges::all_of(pixels.Pixels(), [](Pixel pixel) {
            return pixel.r <= pixel.a && pixel.g <= pixel.a && pixel.b <= pixel.a;
        }));
    }
}

TEST_F(PicturesTest, FontsCoverLatin1AndKern) {
    for (const std::string_view name : {Font::Title, Font::Body}) {
        const Font& font = Font::Named(name);
        for (const char32_t character : std::u32string_view(U"Az09%$éß¿×’…€—"))
            EXPECT_GT(font.GetGlyph(character).uv.width, 0);
        for (const char32_t character : std::u32string_view(U"éß¿×’…€—\x11"))
            EXPECT_TRUE(font.HasGlyph(character)) << +character;
        EXPECT_EQ(font.GetGlyph(0x11).advance, font.GetGlyph(' ').advance);
        EXPECT_EQ(&font.GetGlyph(U'企'), &font.GetGlyph('?'));
        EXPECT_LT(font.Width(U"AV"), font.Width(U"A") + font.Width(U"V"));
    }
}

TEST_F(PicturesTest, TextWrapsAtSpacesAndInsideOverlongWords) {
    const Font& font = Font::Named(Font::Body);
    const std::pair<std::string, std::vector<std::u32string>> cases[] = {
        {"oo oo", {U"oo oo"}},
        {"oo oo oo", {U"oo oo", U"oo"}},
        {"oo ooo", {U"oo", U"ooo"}},
        {"oooooo", {U"oooo", U"oo"}},
        {"o\n\né", {U"o", U"", U"é"}},
        {"\xff", {U"\ufffd"}},
        {"oo oo oo oo", {U"oo oo", U"oo oo"}},
        {"oo oo\noo oo", {U"oo oo", U"oo oo"}},
        // A number keeps its unit on its line, and breaks before itself instead.
        {"oo 7 oo", {U"oo", U"7 oo"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(font.Wrap(text, font.Width(U"oo oo")), lines) << text;
}

}  // namespace
