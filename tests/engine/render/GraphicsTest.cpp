/*
 * Draws small scenes off screen with real GL and checks single pixels of the result. The first
 * group spawns objects from YAML into a scene and reads them back through Graphics::Capture,
 * mostly by way of a helper that takes scene units. The second group leaves the scene out: it
 * builds draw lists by hand, wraps them in frames and gives those to a Gpu, so that a test can
 * change a texture or its file between making a frame and drawing it. In both, the window has to
 * exist before whatever draws with it.
 */
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

// Allows two steps a channel for rounding in the blend, so 126 to 130 all pass for 128. Alpha is
// not compared, so a wrong one goes unnoticed here.
MATCHER_P(IsAbout, wanted, "") {
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 && std::abs(arg.b - wanted.b) <= 2;
}

/// Real GL, off screen. The camera sees 9 by 16 units of blue, and a picture has ten pixels to the unit.
class GraphicsTest : public SceneTest {
protected:
    GraphicsTest() { Spawn("Camera: {orthographicSize: 8, clearColor: '#0000ff'}"); }

    /// Eight units a side, around the origin.
    static SpriteRenderer& Show(const std::shared_ptr<Texture>& texture,
                                const std::string& yaml = "SpriteRenderer: {}") {
        auto& renderer = *Spawn(yaml).GetComponentInChildren<SpriteRenderer>();
        renderer.SetSprite(Sprite::FromTexture(texture));
        // Scales by width alone, so only a square texture really gets eight units a side: 2 texels
        // over 8 units make 0.25 pixels to the unit, and the quad spans -4 to 4.
        renderer.SetPixelsPerUnit(static_cast<float>(texture->Width()) / 8);
        return renderer;
    }
    // Takes whole scene units from the centre, y up, whereas image rows count downwards: At(-2, 2)
    // reads column 25, row 60. It draws a new frame at every call, so changes made since the last
    // one show.
    Pixel At(int x, int y) { return graphics.Capture(90, 160).At(45 + 10 * x, 80 - 10 * y); }

    // Members are built in this order and destroyed in reverse, so the window outlives the
    // graphics that draw into it.
    Window window{{.size = WindowSize{90, 160}, .isOffscreen = true}};
    Graphics graphics{window};
};

TEST_F(GraphicsTest, EachShaderBlendsItsOwnWay) {
    SpriteRenderer& renderer = Show(std::make_shared<Texture>(Image(1, 1, Red)));
    renderer.SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    // Red tinted by half, at half alpha, over blue. Straight multiplies by alpha, 255 * 0.5 * 0.5
    // = 64, and keeps half the blue; Premultiplied adds its 128 unscaled; Additive keeps all the
    // blue. Greyscale weighs red at about 0.3, giving 19 in each channel, plus 128 of blue. Opaque
    // ignores alpha but not the tint.
    const std::pair<Shader, Pixel> cases[] = {
        {Shader::Straight, {64, 0, 128}},   {Shader::Premultiplied, {128, 0, 128}}, {Shader::Additive, {64, 0, 255}},
        {Shader::Greyscale, {19, 19, 147}}, {Shader::Opaque, {128, 0, 0}},
    };
    for (const auto& [shader, pixel] : cases) {
        renderer.OwnMaterial().shader = shader;
        EXPECT_THAT(At(0, 0), IsAbout(pixel)) << EnumName(shader);
    }
}

TEST_F(GraphicsTest, TexturesStandUprightRepeatAndFollowTheirPixels) {
    Image image(2, 2, Green);
    // Row 0 is the top one, so the red texel must appear at the upper left.
    image.At(0, 0) = Red;
    const auto texture = std::make_shared<Texture>(image);
    texture->SetSampling({FilterMode::Point, WrapMode::Repeat});
    SpriteRenderer& renderer = Show(texture);
    EXPECT_EQ(At(-2, 2), Red);
    EXPECT_EQ(At(-2, -2), Green);
    // Half a texture is one texel here. The upper right then samples u = 0.75 + 0.5 = 1.25, which
    // repeats to 0.25, the red column.
    renderer.OwnMaterial().textureOffset = {0.5f, 0};
    EXPECT_EQ(At(2, 2), Red);

    // The same bytes are read in two ways. As straight colour, red is multiplied by its alpha, 128
    // * 128 / 255 = 64; with the flag set it counts as already multiplied and stays 128. The blue
    // behind keeps 127 both times.
    texture->SetPixels(Image(2, 2, {128, 0, 0, 128}));
    EXPECT_THAT(At(0, 0), IsAbout(Pixel{64, 0, 127}));
    texture->SetPixels(Image(2, 2, {128, 0, 0, 128}), true);
    EXPECT_THAT(At(0, 0), IsAbout(Pixel{128, 0, 127}));
}

TEST_F(GraphicsTest, PictureFilesFirstDrawnTogetherEachShowTheirOwnPixels) {
    const TemporaryFolder folder;
    const Pixel colours[] = {Red, Green, {255, 0, 0, 128}, {255, 255, 255, 255}, {0, 255, 0, 64}};
    const Pixel wanted[] = {Red, Green, {128, 0, 127}, {255, 255, 255}, {0, 64, 191}, Blue};
    std::vector<std::shared_ptr<Texture>> textures;
    for (std::size_t i = 0; i < std::size(colours); ++i) {
        const std::filesystem::path file = folder.Path() / fmt::format("{}.png", i);
        // Widths run from 2 to 6, so no two files have the same size.
        Image(2 + static_cast<int>(i), 2, colours[i]).SavePng(file);
        textures.push_back(Texture::FromFile(file));
    }
    // This file is never written. Its place must stay blue, and the other five must still be
    // drawn.
    textures.push_back(std::make_shared<Texture>(folder.Path() / "gone.png", 2, 2));
    // Two columns, three rows.
    const auto place = [](std::size_t i) {
        return std::pair(static_cast<int>(i % 2) * 4 - 2, static_cast<int>(i / 2) * 5 - 5);
    };
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const auto [x, y] = place(i);
        // Replaces the scale that Show chose, making each picture one unit, or ten pixels, wide,
        // so that neighbours four units apart cannot overlap.
        Show(textures[i], fmt::format("{{position: [{}, {}], SpriteRenderer: {{}}}}", x, y))
            .SetPixelsPerUnit(static_cast<float>(textures[i]->Width()));
    }
    // One capture for all six, since the case under test is textures that are first needed in the
    // same frame.
    const Image frame = graphics.Capture(90, 160);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        const auto [x, y] = place(i);
        EXPECT_THAT(frame.At(45 + 10 * x, 80 - 10 * y), IsAbout(wanted[i])) << i;
    }
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("gone.png")));
}

TEST_F(GraphicsTest, NestedClipsAddUp) {
    // The outer clip leaves x from 0 to 9, the inner one, moved up by 2, leaves y from 2 to 11.
    // The sprite covers all three points below, so only the clips can hide it: (-1, 3) fails the
    // outer one and (1, 1) the inner.
    Show(std::make_shared<Texture>(Image(1, 1, Red)), R"(
        ClipRect: {area: [0, -9, 9, 18]}
        children: {Inner: {position: [0, 2], ClipRect: {area: [-9, 0, 18, 9]}, SpriteRenderer: {}}})");
    EXPECT_EQ(At(1, 3), Red);
    EXPECT_EQ(At(-1, 3), Blue);
    EXPECT_EQ(At(1, 1), Blue);
}

TEST_F(GraphicsTest, ACanvasPutsItsPicturesInFrontOfLaterOnes) {
    const auto show = [](const std::string& yaml, Pixel color) {
        Spawn(yaml).GetComponent<ScreenPicture>()->SetTexture(std::make_shared<Texture>(Image(1, 1, color)));
    };
    show("{Canvas: {sortingLayer: Character}, ScreenPicture: {}}", Red);
    show("ScreenPicture: {}", Green);
    EXPECT_EQ(At(0, 0), Red);
}

TEST_F(GraphicsTest, TheOverlayLiesAboveScreenPicturesAndTintsOnlyTheFillOfItsText) {
    Spawn("ScreenPicture: {size: [540, 960], anchoredPosition: [0, 480]}")
        .GetComponent<ScreenPicture>()
        ->SetTexture(std::make_shared<Texture>(Image(1, 1, Green)));
    EXPECT_EQ(At(0, 4), Green);
    EXPECT_EQ(At(0, -4), Blue);

    Object listener;
    Overlay::OnPaint.Add(&listener, [](Painter& painter) {
        painter.Text("I", {0, 960, 1080, 960}, {600, {1, 0, 0, 1}, TextAnchor::MiddleCenter, Font::Title});
    });
    // At 540 by 960 a pixel is two units of the overlay, which makes the letter's outline wide
    // enough to sample. From its middle outwards come the tinted fill, the outline in its own
    // colour, and the green picture behind.
    const Image picture = graphics.Capture(540, 960);
    EXPECT_EQ(picture.At(270, 240), Red);
    EXPECT_THAT(picture.At(270 + 32, 240), IsAbout(Pixel{0x1a, 0x23, 0x40}));
    EXPECT_EQ(picture.At(270 + 80, 240), Green);
}

TEST_F(GraphicsTest, APictureLargerThanGLCanDrawIsRefusedAndTheNextIsDrawn) {
    Show(std::make_shared<Texture>(Image(1, 1, Red)));
    for (const auto& [width, height] : {std::pair(1 << 20, 160), {90, 1 << 20}, {0, 160}}) {
        EXPECT_THROW(graphics.Capture(width, height), std::invalid_argument) << width << " x " << height;
    }
    // A refused capture must leave the graphics able to draw.
    EXPECT_EQ(At(0, 0), Red);
}

/// The game goes on while a frame is drawn, so a frame draws each texture as it was when the frame was made.
TEST(GpuTest, DrawsAFrameAsItWasMadeWhateverHasBecomeOfItsTextures) {
    Window window({.size = WindowSize{4, 4}, .isOffscreen = true});
    Gpu gpu;
    const auto frameOf = [](const std::shared_ptr<Texture>& texture) {
        DrawList list(Matrix(1));
        // With an identity matrix, a quad from -1 to 1 fills the whole target.
        list.AddQuad(Material(Shader::Opaque, texture), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White());
        FramePlan plan;
        plan.passes.push_back({{0, 0, 1, 1}, std::nullopt, std::move(list)});
        return GpuFrame(std::move(plan), DrawList(Matrix(1)));
    };
    const auto draw = [&](const GpuFrame& frame) {
        return gpu.DrawOffscreen(4, 4, [&] { gpu.Draw(frame, {0, 0, 4, 4}); }).At(2, 2);
    };

    auto texture = std::make_shared<Texture>(Image(1, 1, Red));
    const GpuFrame red = frameOf(texture);
    texture->SetPixels(Image(1, 1, Green));
    const GpuFrame green = frameOf(texture);
    texture->SetPixels(Image(1, 1, Blue));
    const GpuFrame blue = frameOf(texture);
    texture->SetSampling({.wrap = WrapMode::Repeat});
    texture->Evict();
    texture.reset();  // Only the frames hold it now.
    EXPECT_EQ(draw(red), Red);
    EXPECT_EQ(draw(green), Green);
    EXPECT_EQ(draw(blue), Blue);
    // Drawn again after the newer pixels, to show that those did not replace the ones this frame
    // holds.
    EXPECT_EQ(draw(red), Red);
}

/// A window smaller than the virtual screen shows only part of a page's texels, and holds no more of them.
TEST(GpuTest, APictureFileIsUploadedWithTheDetailThatItsTargetShows) {
    Window window({.size = WindowSize{4, 4}, .isOffscreen = true});
    Gpu gpu;
    const TemporaryFolder folder;
    // Columns of red and green, four of each a side.
    Image columns(4, 4, Red);
    for (int y = 0; y < 4; ++y) columns.At(1, y) = columns.At(3, y) = Green;
    const std::filesystem::path file = folder.Path() / "page.png";
    columns.SavePng(file);
    const auto texture = Texture::FromFile(file);
    texture->SetSampling({.filter = FilterMode::Point});
    const auto frameOf = [&](Shader shader) {
        DrawList list(Matrix(1));
        list.AddQuad(Material(shader, texture), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White());
        FramePlan plan;
        plan.passes.push_back({{0, 0, 1, 1}, std::nullopt, std::move(list)});
        return GpuFrame(std::move(plan), DrawList(Matrix(1)));
    };
    const auto draw = [&](const GpuFrame& frame, float detail) {
        return gpu.DrawOffscreen(4, 4, [&] { gpu.Draw(frame, {0, 0, 4, 4}, detail); });
    };

    const GpuFrame page = frameOf(Shader::Opaque);
    // Two texels a side are left of the four, so pixels 0 and 1 both fall in the first, which
    // averages a red and a green column.
    const Image half = draw(page, 0.5f);
    EXPECT_THAT(half.At(0, 2), IsAbout(Pixel{128, 128, 0})) << "each texel the mean of a red and a green";
    EXPECT_THAT(half.At(1, 2), IsAbout(Pixel{128, 128, 0}));
    // A larger target reads the page again; a smaller one keeps what it has, with no file to read it from.
    EXPECT_EQ(draw(page, 1).At(1, 2), Green);
    std::filesystem::remove(file);
    const Image kept = draw(page, 0.5f);
    EXPECT_EQ(kept.At(0, 2), Red);
    EXPECT_EQ(kept.At(1, 2), Green);
    // The file is gone by now, so an attempt to read it again would have been reported here.
    EXPECT_THAT(gpu.TakeUnreadable(), testing::IsEmpty());

    // A font's field keeps every texel at any detail: red is its fill, green its outline.
    columns.SavePng(file);
    const GpuFrame field = frameOf(Shader::DistanceField);
    // Averaged columns would be neither pure red nor pure green, and both fill and outline would
    // be lost.
    for (const float detail : {0.5f, 1.0f}) {
        const Image text = draw(field, detail);
        EXPECT_EQ(text.At(0, 2), (Pixel{255, 255, 255, 255})) << detail;
        EXPECT_THAT(text.At(1, 2), IsAbout(Pixel{0x1a, 0x23, 0x40})) << detail;
    }
}

}  // namespace
