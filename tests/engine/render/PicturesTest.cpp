#include <random>

#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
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
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(font.Wrap(text, font.Width(U"oo oo")), lines) << text;
}

}  // namespace
