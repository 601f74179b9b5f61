/*
 * Checks coloured text on its own and then labels from text to mesh. Annotated replays a text's
 * colour commands into one styler, so an expected string shows both the characters and where the
 * colour changes. The Labels fixture makes a new label for each test. Layout results are read
 * straight after a setter, while meshes are read after a Step, because they are built during the
 * frame.
 */
#include "engine/render/FramePlan.h"
#include "gui/core/LocalisationManager.h"
#include "gui/toolkit/ToolkitTest.h"
#include "gui/toolkit/vx2dTextMesh.h"

namespace {

/// The plain text, with "{rrggbbaa}" wherever the colour of the glyphs' feet changes.
std::string Annotated(const vx2dColoredText& text) {
    std::string result;
    InlineStyler styler;
    for (std::size_t i = 0; i < text.Length(); ++i) {
        // The colour is compared before scaling; only the printed copy is turned into bytes. A
        // command that sets the same colour again therefore prints nothing.
        const Color before = styler.meshBottomColor;
        text.ApplyColorCommand(styler, i);
        if (const Color now = styler.meshBottomColor * 255; styler.meshBottomColor != before) {
            result += fmt::format("{{{:02x}{:02x}{:02x}{:02x}}}", RoundToInt(now.r), RoundToInt(now.g),
                                  RoundToInt(now.b), RoundToInt(now.a));
        }
        result += static_cast<char>(text[i]);
    }
    return result;
}

TEST(ColoredText, ReadsMarkupAndCaretCodes) {
    // The base colour, black, shows up only where a colour tag was read. Four caret digits are
    // doubled, so 0F0F gives 00ff00ff, and ^g takes two such colours, the second being for the
    // feet. Unreadable digits give magenta. A doubled caret prints one, and a lone caret before x
    // or at the end is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=rgb(255;128;0)>b</color>c", "{000000ff}a{ff8000ff}b{000000ff}c"},
        {"<color=hex(12;aB;cd)>a<color=flt(1;0.5;0)>b", "{12abcdff}a{ff7f00ff}b"},
        {"<color=hsv(1;2;3)>a<color=red>b<color=rgb(1;2)>c<color=rgb(1;x;3)>d<b>", "{000000ff}abcdb"},
        {"no markup", "no markup"},
        {"a^c0F0Fb^gffff1234c", "a{00ff00ff}b{11223344}c"},
        {"^cZZZZa", "{ff00ffff}a"},
        {"a^G0123456789", "a"},
        {"100^^2^x^3y^", "100^2xy"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Annotated(vx2dColoredText(source, Color::Black())), expected) << source;
    }
}

TEST(ColoredText, CommandsStayWithTheirCharacters) {
    vx2dColoredText text("1^c000f23^cf00f45");
    // Index 3 is the "4", which carries the red command. The space goes in ahead of that command
    // and leaves it with its character.
    text.Insert(3, U" ");
    EXPECT_EQ(Annotated(text), "1{000000ff}23 {ff0000ff}45");
    text.Remove(1, 2);
    EXPECT_EQ(Annotated(text), "1 {ff0000ff}45");
    // Two bytes, three bytes and one invalid byte: each counts as one character.
    EXPECT_EQ(vx2dColoredText("é€\xff").Length(), 3u);
}

class Labels : public ToolkitTest {
protected:
    std::string Shown(const std::string& text) {
        label.SetText(text);
        return label.FormattedText().ToString();
    }
    // Limits are measured with the label itself, so the tests hold no widths that depend on the
    // font.
    Vector2 SizeOf(std::string_view text) const { return label.GetEstimatedMeshBoundsForString(text).size; }

    vx2dTextMesh& label = Make<vx2dTextMesh>("extends: kit/label");
};

TEST_F(Labels, AreLocalisedAndGroupTheirNumbers) {
    EXPECT_EQ(Shown("ui.popup.ooops.title"), "ui.popup.ooops.title");
    // The call has to stand between the two checks: the key set before it is shown as it is, the
    // one set after it as its words.
    LocalisationManager::Instance();
    EXPECT_EQ(Shown("ui.button.ok"), "OK");
    EXPECT_EQ(Shown("x1234567 999 1000"), "x1 234 567 999 1 000");
    label.SetUseShortNumbers(true);
    EXPECT_EQ(Shown("Score 1234567"), "Score 1.2M");
}

TEST_F(Labels, WrapAtSpacesButNeverInsideAWordOrNumber) {
    label.SetBreakMode(LineBreakMode::LineBreak);
    // Room for two short words and their space, with one unit to spare; a third word has to wrap.
    label.SetMaxTextLength(SizeOf("one two ").x + 1);
    EXPECT_EQ(Shown("one two one two one"), "one two\none two\none");
    EXPECT_EQ(Shown("extraordinarily a extraordinarily"), "extraordinarily\na\nextraordinarily");
    EXPECT_EQ(Shown("one 123456789"), "one\n123 456 789");
    // A number and the word after it, its unit, share a line; the space before a number still breaks.
    EXPECT_EQ(Shown("one 7 two"), "one\n7 two");
    EXPECT_EQ(Shown("one 1 000 two one"), "one\n1 000 two\none");
    EXPECT_EQ(Shown("one two 7"), "one two\n7");
}

TEST_F(Labels, AreCutOrScaledToTheirLimits) {
    const Vector2 natural = SizeOf("penguins");
    label.SetBreakMode(LineBreakMode::ThreeDots);
    // The limit is exactly the width of the expected result, so a text that just fits must be
    // accepted.
    label.SetMaxTextLength(SizeOf("pen...").x);
    EXPECT_EQ(Shown("penguins"), "pen...");

    label.SetBreakMode(LineBreakMode::ScaleDown);
    label.SetMaxTextLength(natural.x * 0.4f);
    EXPECT_THAT(label.CurrentMeshBounds().size, IsAt(natural.x * 0.4f, natural.y * 0.4f));

    // The cell replaces the limit of 0.4. Its width would allow three times the size, but its
    // height allows half, and the smaller wins on both axes. The left edge of a cell three widths
    // wide lies 1.5 widths from its middle.
    label.RepositionForCell({.anchor = AnchorType::Left, .cellRect = {0, 0, natural.x * 3, natural.y / 2}});
    EXPECT_THAT(label.CurrentMeshBounds().Max(), IsAt(natural.x / 2, natural.y / 4));
    EXPECT_THAT(label.GetTransform().LocalPosition(), IsAt(natural.x * -1.5f, 0));

    label.SetShouldScaleInCellSize(true);
    label.SetMaxTextHeight(natural.y * 2);
    EXPECT_THAT(label.CurrentMeshBounds().size, IsAt(natural.x * 2, natural.y * 2));
    // An empty text has no size to divide a limit by, so its scale has to be 1.
    Shown("");
    EXPECT_EQ(label.Data().TotalScale(), Vector3(1));
}

TEST_F(Labels, AreBuiltLateInTheFrameAndLeaveNothingOfALongerText) {
    label.SetText("a\nlonger");
    EXPECT_FALSE(label.SharedMesh());
    Step();
    // Eight characters, but the line break has no glyph: seven quads of four vertices.
    EXPECT_EQ(label.SharedMesh()->VertexCount(), 7 * 4);

    label.SetText("a^cf00fb");
    label.SetColor({1, 1, 1, 0.5f});
    Step();
    const Mesh& mesh = *label.SharedMesh();
    EXPECT_EQ(mesh.colors[4], (Color{1, 0, 0, 0.5f}));
    // Two glyphs use vertices 0 to 7. Whatever the longer text left behind them must be collapsed
    // to a point, or old letters would still be drawn.
    EXPECT_THAT(std::span(mesh.Vertices()).subspan(8), testing::Each(Vector3(0)));
}

TEST_F(Labels, FollowTheSettingsOfTheirFont) {
    auto& fancy = Make<vx2dTextMesh>(R"(
vx2dTextMesh:
  data:
    text: a^3b
    color: [1, 0, 0, 0.5]
    textureGradient: 1
    font:
      {typeface: body, premultipliedAlpha: true, textureGradients: true, gradientCount: 4, resultMeshCustomOffset: [7, 0]}
)");
    const auto& plain = Make<vx2dTextMesh>("vx2dTextMesh: {data: {text: ab, font: body}}");
    Step();
    const Mesh& mesh = *fancy.SharedMesh();
    // Both texts begin with the same glyph, so the difference is the font's offset alone.
    EXPECT_THAT(mesh.Vertices()[0] - plain.SharedMesh()->Vertices()[0], IsAt(7, 0));
    EXPECT_EQ(mesh.colors[0], (Color{0.5f, 0, 0, 0.5f}));
    // Gradient 1 of 4 starts at 0.25, and ^3 moves the second glyph to 3/4.
    EXPECT_EQ(std::pair(mesh.uv2.at(0).x, mesh.uv2.at(4).x), std::pair(0.25f, 0.75f));
}

TEST_F(Labels, AreShadedByTheGradientThatTheirCaretCodePicks) {
    // With two gradients in four columns, ^1 picks columns 2 and 3; the red pixel is in the middle
    // row of the last one.
    Image stripes(4, 3, {255, 255, 255, 255});
    stripes.At(3, 1) = {255, 0, 0, 255};
    vx2dFontData font("body");
    font.textureGradients = true;
    font.gradientTexture = std::make_shared<Texture>(stripes);
    font.gradientCount = 2;
    Make<vx2dTextMesh>("vx2dTextMesh: {data: {text: a^1b}}").SetFont(font);
    Step();

    const FramePlan plan = FramePlan::OfScene();
    std::string shades;
    // Each glyph comes out as eight vertices, two quads that meet at the waist. White has full
    // green and red has none, so green tells them apart.
    for (const ScreenVertex& vertex : plan.passes.front().list.Vertices()) shades += vertex.tint.g > 0.5f ? 'w' : 'r';
    EXPECT_EQ(shades, "wwwwwwww" + std::string("wwrrrrww")) << "only the waist of the second glyph is red";
}

TEST_F(Labels, WaitForAFont) {
    auto& bare = Scene::Create("Bare").AddComponent<vx2dTextMesh>();
    bare.SetText("a");
    Step(2);
    EXPECT_FALSE(bare.SharedMesh());
    bare.SetFont(vx2dFontData("body"));
    Step();
    EXPECT_TRUE(bare.SharedMesh() && bare.SharedMaterial());
}

}  // namespace
