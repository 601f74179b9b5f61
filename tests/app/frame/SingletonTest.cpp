/*
 * Checks how a singleton component is made on demand, withstands a duplicate and stays gone once
 * destroyed, how settings are loaded from a resource or fall back to constructed values, and how
 * an application id is split. The fixture's tests take the lines gathered in `logged` as evidence,
 * so the exact wording of those messages matters.
 */
#include "frame/FrameTest.h"
#include "frame/app/BundlePrefix.h"
#include "frame/app/SingletonBehaviour.h"
#include "frame/app/TargetSettings.h"
#include "levels/GameSettings.h"

namespace {

struct Referee final : SingletonBehaviour<Referee> {};

using SingletonTest = FrameTest;

TEST_F(SingletonTest, IsMadeOnDemandOnceAndNeverAfterItsEnd) {
    EXPECT_FALSE(Referee::InstanceIfExist());
    const Ref<Referee> referee = Referee::Instance();
    EXPECT_EQ(Referee::Instance(), referee);
    EXPECT_EQ(referee->GetTransform().Parent(), &Scene::Find("AutoSingletons")->GetTransform());
    EXPECT_EQ(TimesLogged("Create singleton : Referee"), 1);

    // The end of the instance is remembered: the call below, which made one on demand above, now
    // gives nothing.
    DestroyImmediate(referee->GetObject());
    EXPECT_FALSE(Referee::Instance());
}

TEST_F(SingletonTest, ADuplicateNeitherTakesOverNorTakesTheFirstWithIt) {
    Referee& first = Scene::Create("First").AddComponent<Referee>();
    Referee& second = Scene::Create("Second").AddComponent<Referee>();
    EXPECT_EQ(TimesLogged("More than one awake of SingletonBehaviour Referee"), 1);
    EXPECT_EQ(Referee::Instance(), &first);
    DestroyImmediate(second.GetObject());
    EXPECT_EQ(Referee::Instance(), &first);
}

TEST_F(SingletonTest, SettingsComeFromTheirFileOrElseFromTheConstructor) {
    WriteResource("settings/TargetSettings", "applicationType: AdFree");
    EXPECT_TRUE(TargetSettings::IsAdFree());
    EXPECT_FALSE(GameSettings::DoesInstanceExist());
    EXPECT_EQ(GameSettings::Instance().minimumCoinsForLevel, 10);
    // Asking again must add no line, since `ElementsAre` admits exactly one message for the whole
    // test.
    GameSettings::Instance();
    EXPECT_THAT(logged, testing::ElementsAre("No instance of GameSettings found, using default values"));
}

TEST_F(SingletonTest, OnlyADevelopmentBuildLogs) {
    Application::SetDevelopment(false);
    Referee::Instance();
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST(BundlePrefix, CutsAtTheSecondDot) {
    // Fewer than two dots give two empty strings, and so does ".a.b", whose first part is empty.
    const std::array<const char*, 3> cases[] = {
        {"a.b.c.d", "a.b", "c.d"}, {"a.b", "", ""}, {".a.b", "", ""}, {"a.", "", ""}};
    for (const auto& [id, company, app] : cases) {
        EXPECT_THAT(BundlePrefix::Split(id), testing::FieldsAre(company, app)) << id;
    }
}

}  // namespace
