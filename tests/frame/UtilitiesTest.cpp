/*
 * Checks small helpers for text, paths, numbers, geometry, random picks and scene objects. The
 * pure functions are tried on tables of inputs and exact results, chosen mostly at the edges,
 * where rounding, signs or empty input decide. Several expectations fix behaviour that a reader
 * might not guess, such as rounding up an exact multiple or the order of the roots, so a change
 * there shows up here. The object tests build small trees from text and run frames where layout or
 * animation needs them.
 */
#include "engine/render/MeshRenderer.h"
#include "frame/FrameTest.h"
#include "frame/util/ArrayRandomExtention.h"
#include "frame/util/CubicFunction.h"
#include "frame/util/Guid.h"
#include "frame/util/LegacyAnimation.h"
#include "frame/util/PathUtils.h"
#include "frame/util/QuadraticFunction.h"
#include "frame/util/SceneObjectAnimationExtension.h"
#include "frame/util/SceneObjectExtension.h"
#include "frame/util/StackRandomizer.h"
#include "frame/util/StringExtension.h"
#include "frame/util/StuffUtility.h"
#include "frame/util/TimeSpanExtension.h"
#include "gui/core/GUILayoutCell.h"
#include "gui/core/GUILayouter.h"
#include "gui/toolkit/vx2dTextMesh.h"

using namespace testing;

namespace {

// Pointwise compares position by position, so the number and the order of the values matter, not
// just the set.
auto AreAbout(std::vector<float> values) {
    return Pointwise(FloatNear(1e-3f), values);
}

TEST(Formatting, AmountsAreShortenedByThousands) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {999, "999"},           {1000, "1K"},           {1234, "1.23K"},
        {999'999, "1000K"}, {1e6f, "1M"},           {12'345'678, "12.35M"}, {1e15f, "1aa"},
        {-5000, "-5000"},   {INFINITY, "340.28hh"}, {NAN, "340.28hh"}};
    // The unit is chosen before rounding, so 999,999 stays in thousands and becomes 1000K.
    // Negative amounts are not shortened. Infinity and NaN show as the largest float, about
    // 3.4028e38, which is 340.28 times 10^36.
    for (const auto& [value, text] : cases) EXPECT_EQ(StuffUtility::GetShortNumber(value), text);
}

TEST(Formatting, RunsOfDigitsInATextAreCut) {
    const std::pair<const char*, const char*> cases[] = {{"999", "999"},
                                                         {"1999", "1.9k"},
                                                         {"1034", "1k"},
                                                         {"123456", "123k"},
                                                         {"12345678", "12.3M"},
                                                         {"1234567890", "1234M"},
                                                         {"Score -25000 pts", "Score -25k pts"},
                                                         {"1234.5678", "1.2k.5.6k"}};
    // Digits are cut, not rounded: 1999 gives 1.9k, and 1034 gives 1k because a zero decimal is
    // left out. Millions are the largest unit. A point ends a run, so 1234.5678 is shortened as
    // two numbers.
    for (const auto& [text, shortened] : cases) EXPECT_EQ(StringExtension::GetShortNumberForm(text), shortened);
}

TEST(Formatting, SpansDropTheirLargerUnits) {
    // One day, 1 h, 2 min and 5.9 s. The clock text drops the day, and both forms of GetTimeString
    // drop the hours too, leaving 2 min 5 s or 125 s.
    const TimeSpan span = TimeSpan::FromSeconds(25 * 3600 + 125.9);
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(span), "01:02:05");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(-span), "00:00");
    EXPECT_EQ(StuffUtility::GetTimeString(span, true), "2m5s");
    EXPECT_EQ(StuffUtility::GetTimeString(span, false), "125s");
}

TEST(Formatting, NamesAndIdentifiers) {
    // Every capital gets an underscore before it, even after an existing one, hence the double
    // one; É is lowered too, though it takes more than one byte in UTF-8.
    EXPECT_EQ(StringExtension::PascalToSnakeCase("ABWord_Éclair"), "a_b_word__éclair");
    // The tab and the carriage return go, while the line feed stays.
    EXPECT_EQ(StringExtension::RemoveCharsControl("a\té\r\nc"), "aé\nc");
    const Guid guid = Guid::New();
    EXPECT_THAT(guid.ToString(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);
    // The right digits with a stray dash in front are refused with an empty result, not repaired.
    EXPECT_EQ(Guid::Parse("-" + guid.Digits()), std::nullopt);
}

TEST(Paths, RemovingWhatIsNotThereLeavesNothing) {
    EXPECT_EQ(PathUtils::RemovePathExtention("archive.tar.gz"), "archive.tar");
    EXPECT_EQ(PathUtils::RemoveLastPathComponent("a/b/"), "a");
    // Without an extension the result is empty, not the path itself, so a caller that wants the
    // name back must check first. A leading dot starts no extension.
    for (const char* path : {"", ".", "name", ".hidden"}) EXPECT_EQ(PathUtils::RemovePathExtention(path), "");
}

TEST(Paths, AShellStringCannotBreakOutOfItsQuotes) {
    // Inside double quotes a shell still interprets the quote, dollar, backtick and backslash, so
    // these four are escaped. An unescaped final backslash would swallow the closing quote.
    EXPECT_EQ(PathUtils::ShellString(R"(a"; $(b) `c` \)"), R"("a\"; \$(b) \`c\` \\")");
}

TEST(Numbers, RoundUpMovesAnExactMultipleAWholeStep) {
    // The quotient is cut towards zero and one step is added: 50 gives 5, then 60; -7 gives 0,
    // then 10; -17 gives -1, then 0.
    for (const auto& [value, rounded] : {std::pair(50, 60), {51, 60}, {0, 10}, {-7, 10}, {-17, 0}}) {
        EXPECT_EQ(StuffUtility::RoundUp(value, 10), rounded);
        EXPECT_EQ(StuffUtility::RoundUp(static_cast<float>(value), 10.0f), rounded);
    }
    EXPECT_THROW(StuffUtility::RoundUp(1, 0), std::domain_error);
}

TEST(Numbers, SolversFindEveryRealRoot) {
    EXPECT_THAT(StuffUtility::GetSolutions(1, -3, 2).value(), AreAbout({2, 1}));
    EXPECT_FALSE(StuffUtility::GetSolutions(1, 0, 1));
    EXPECT_THAT(CubicFunction::Solutions(1, -6, 11, -6), AreAbout({1, 3, 2}));
    // This is (x - 1)²(x + 2): the double root 1 is listed once. The next cubic has a single real
    // root.
    EXPECT_THAT(CubicFunction::Solutions(1, 0, -3, 2), AreAbout({-2, 1}));
    EXPECT_THAT(CubicFunction::Solutions(2, 0, 2, -4), AreAbout({1}));
    // Five coefficients, so the equation is of the fourth degree: x⁴ - 5x² + 4 has the roots ±1
    // and ±2. The two below have odd terms as well, with roots 1, 2, 3, 4 and 1, 2, 3, 5.
    EXPECT_THAT(QuadraticFunction::Solutions(1, 0, -5, 0, 4), AreAbout({2, -2, 1, -1}));
    EXPECT_THAT(QuadraticFunction::Solutions(1, -10, 35, -50, 24), AreAbout({4, 1, 3, 2}));
    EXPECT_THAT(QuadraticFunction::Solutions(1, -11, 41, -61, 30), AreAbout({5, 1, 3, 2}));
}

TEST(Geometry, AnglesAreSignedAndNeverNaN) {
    EXPECT_FLOAT_EQ(StuffUtility::Angle(Vector2(0, 1), Vector2(1, 0)), -90);
    // The same quarter turn clockwise is -90 in the flat overload and 270 in this one, so the two
    // cannot be swapped freely.
    EXPECT_FLOAT_EQ(StuffUtility::Angle(Vector3(0, 1, 0), Vector3(1, 0, 0)), 270);
    // For equal vectors rounding can push the cosine slightly above 1, where acos gives NaN;
    // EXPECT_NEAR fails on that.
    for (float x = 1; x < 50; ++x) EXPECT_NEAR(StuffUtility::AngleAbs({x, 3}, {x, 3}), 0, 0.1f);
}

TEST(Geometry, WindingDecidesWhatIsInside) {
    const std::vector<Vector3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Clockwise corners, and a point on the edge counts as inside. The same triangle wound the
    // other way rejects even an interior point.
    EXPECT_TRUE(StuffUtility::IsPointInsideMesh(corners, std::array{0, 2, 1}, {0.5f, 0}));
    EXPECT_FALSE(StuffUtility::IsPointInsideMesh(corners, std::array{0, 1, 2}, {0.25f, 0.25f}));
    // Clockwise outlines have a negative area: half of 2 by 3, with a minus.
    EXPECT_EQ(StuffUtility::PolyArea(std::vector<Vector2>{{1, 1}, {1, 3}, {4, 1}}), -3);
}

TEST(Geometry, OnlyProperCrossingsCount) {
    EXPECT_EQ(StuffUtility::IntersectionLineAndLineSegment({0, 0}, {1, 0}, {3, -1}, {3, 1}), Vector2(3, 0));
    // The first segment ends exactly on the second, and a mere touch is no crossing. The line
    // above has no ends, so it reaches x = 3.
    EXPECT_FALSE(StuffUtility::IntersectionLineSegmentAndLineSegment({0, 0}, {3, 0}, {3, -1}, {3, 1}));
    // The result is not a point: x is the distance along the line in lengths of its two given
    // points (4 - 2 * 2 = 0), y and z are the shares along the triangle's sides, 1/4 and 2/4. In
    // the miss below they add up to 1.25, more than 1.
    EXPECT_EQ(StuffUtility::IntersectLineTriangle({1, 2, 4}, {1, 2, 2}, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}),
              Vector3(2, 0.25f, 0.5f));
    EXPECT_FALSE(StuffUtility::IntersectLineTriangle({3, 2, 4}, {3, 2, 2}, {0, 0, 0}, {4, 0, 0}, {0, 4, 0}));
}

struct Option {
    float Weight() const { return weight; }
    float weight;
    int picks = 0;
};

TEST(Picks, FollowTheWeights) {
    std::vector<Option> options{{1}, {0}, {3}};
    for (int i = 0; i < 4000; ++i) ++ArrayRandomExtention::RandomObjectWithWeights(options)->picks;
    // Weight 1 of 4 makes 1000 expected picks, with a standard deviation of about 27, so 120
    // leaves room for more than four of them.
    EXPECT_NEAR(options[0].picks, 1000, 120);
    EXPECT_EQ(options[1].picks, 0);
    options = {{0}, {0}};
    // With no weight at all the first option is taken rather than none.
    EXPECT_EQ(ArrayRandomExtention::RandomObjectWithWeights(options), &options[0]);
}

TEST(Picks, DoNotRepeatWithinTheStack) {
    // Three values from 10 on, with a memory of five, longer than the range. A round uses up all
    // three, and the next has to repeat its order.
    StackRandomizer randomizer(10, 3, 5);
    const auto round = [&] {
        return std::array{randomizer.GetRandomIndex(), randomizer.GetRandomIndex(), randomizer.GetRandomIndex()};
    };
    const auto first = round();
    EXPECT_THAT(first, UnorderedElementsAre(10, 11, 12));
    EXPECT_EQ(round(), first);
}

using ObjectHelpersTest = SceneTest;

TEST_F(ObjectHelpersTest, ACellTakesTheWidthOfItsTextAndPushesItsNeighbour) {
    SceneObject& row = Spawn(R"(
        GUILayouter: {type: Horizontal}
        children:
          Amount: {extends: kit/label, with: {text: "12345"}, GUILayoutCell: {sizeValue: 1}}
          Icon: {GUILayoutCell: {sizeValue: 10}})");
    row.GetComponent<GUILayouter>()->SetOccupiedPixels({0, 0, 1000, 50});
    const auto cells = row.GetComponentsInChildren<GUILayoutCell>();
    cells[0]->StartRoutine(StuffUtility::FixedCellByText(cells[0]));
    RunFrames();
    // The cell starts with a size of 1, so a width above 50 shows that the routine has resized it.
    // The neighbour's left edge must follow.
    const float width = cells[0]->GetComponent<vx2dTextMesh>()->GetEstimatedMeshBoundsForString("12345").size.x;
    EXPECT_GT(width, 50);
    EXPECT_NEAR(cells[1]->ReceivedRect().x, width, 1);
}

TEST_F(ObjectHelpersTest, LookUpsStopWhereTheySay) {
    SceneObject& root = Spawn(R"(
        MeshRenderer: {}
        SortingLayerRenderer: {sortingOrder: 4}
        children:
          Shown: {MeshRenderer: {}}
          Hidden: {active: false, MeshRenderer: {}, children: {Inner: {MeshRenderer: {}}}})");
    // The root's own renderer and Inner, which is deeper, are left out; the flag adds the inactive
    // Hidden.
    EXPECT_EQ(StuffUtility::GetFirstLevelChildren<MeshRenderer>(root.GetTransform(), false).size(), 1u);
    EXPECT_EQ(StuffUtility::GetFirstLevelChildren<MeshRenderer>(root.GetTransform(), true).size(), 2u);
    // The object's own renderer does not count, so the root, having no parent, finds nothing.
    EXPECT_EQ(SceneObjectExtension::GetComponentOnlyInParent<MeshRenderer>(root), nullptr);
    EXPECT_EQ(
        SceneObjectExtension::GetComponentOnlyInParent<MeshRenderer>(*root.FindDescendant("Inner"))->SortingOrder(), 4);
    // Inactive objects are included: the root, Shown, Hidden and Inner.
    EXPECT_EQ(SceneObjectExtension::GetAllObjectsInScene<MeshRenderer>().size(), 4u);
}

TEST_F(ObjectHelpersTest, ATreesAnimationsArePlayedSpedUpAndReset) {
    SceneObject& root = Spawn("children: {Prop: {LegacyAnimation: {scale: [[0, 1], [1, 3]]}}}");
    SceneObjectAnimationExtension::SetAnimationsSpeed(root, 2);
    SceneObjectAnimationExtension::PlayAnimations(root);
    RunSeconds(0.25f);
    // At double speed 0.25 s reaches the middle of the curve, halfway between 1 and 3.
    EXPECT_NEAR(root.GetTransform().Child(0).LocalScale().x, 2, 1e-3f);
    SceneObjectAnimationExtension::ResetAnimations(root);
    // More frames after the reset show that the animation has stopped and not merely been rewound.
    RunFrames(5);
    EXPECT_EQ(root.GetTransform().Child(0).LocalScale().x, 1);
}

}  // namespace
