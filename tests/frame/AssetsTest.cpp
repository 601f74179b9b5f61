/*
 * Checks how links find assets by id, load them, share them and let them go. The fixture writes a
 * few resources and a map from ids to paths; Link turns a digit into a link through that map, and
 * each test then follows the link to a template, a texture or a streaming file. Loading takes
 * frames, so callbacks and queues are checked after RunFrames. The last test covers the runner
 * that carries routines from frame to frame.
 */
#include "frame/FrameTest.h"
#include "frame/data/AsyncOperationExtension.h"
#include "frame/data/assets/AssetQueue.h"
#include "frame/data/assets/AssetStreaming.h"
#include "frame/data/assets/ResourceManager.h"

using namespace testing;

namespace {

class AssetsTest : public FrameTest {
protected:
    AssetsTest() {
        WriteResource("effects/Puff", "scale: 2");
        WritePicture("Resources/textures/ice.png");
        WriteFile("StreamingAssets/music/theme.ogg", "la la");
        // Each good line is an id of 32 characters followed directly by a path. "short" and the
        // second line for id 1 are the two that get reported, while the empty line is passed over
        // silently. Id 4 names a picture that is not written.
        WriteFile("StreamingAssets/guids",
                  Id('1') + "Assets/Resources/effects/Puff.node\nshort\n\n" + Id('1') +
                      "Assets/Resources/other.node\n" + Id('2') + "Assets/StreamingAssets/music/theme.ogg\n" + Id('3') +
                      "Assets/Resources/textures/ice.png\n" + Id('4') + "Assets/Resources/gone/ice.png");
    }

    static std::string Id(char digit) { return std::string(32, digit); }
    static AssetLink<> Link(char digit) {
        AssetLink<> link;
        ReadValue(ParseYaml(Id(digit), "link"), link);
        return link;
    }
};

TEST_F(AssetsTest, ALinkFindsItsTemplateThoughTheMapHasBadLines) {
    const AssetLink<> link = Link('1');
    EXPECT_EQ(link.Name(), "Puff");
    EXPECT_EQ(link.ResourcePath(), "effects/Puff");
    EXPECT_FALSE(link.IsLoaded());
    EXPECT_EQ(link.GetInstance()->GetTransform().LocalScale().x, 2);
    EXPECT_TRUE(link.IsLoaded());
    EXPECT_EQ(TimesLogged("short or repeated line"), 2);
}

TEST_F(AssetsTest, ALinkToNothingGivesNullAndAnUnknownOneNeverCallsBack) {
    EXPECT_EQ(Link('4').GetInstance(), nullptr);
    EXPECT_EQ(Link('9').GetInstance(), nullptr);
    // For an id that is not in the map the callback is dropped, not called with a null asset, so a
    // caller must not wait for it.
    Link('9').LoadAsync([] { FAIL(); });
    RunFrames(2);
    EXPECT_EQ(AssetStreaming("StreamingAssets/missing.ogg").GetWWW(), nullptr);
    EXPECT_EQ(TimesLogged("AssetLink Error WWW :: "), 1);
}

TEST_F(AssetsTest, EveryoneWhoAsksForAStreamingFileGetsAllOfIt) {
    const AssetLink<> link = Link('2');
    std::vector<std::string> bodies;
    // Both requests are made before a frame runs, so the second comes while the first is still
    // open.
    for (int i = 0; i < 2; ++i)
        link.GetWWWAsync([&](const Asset::Request& file) { bodies.push_back(file->response.body); });
    RunFrames();
    EXPECT_THAT(bodies, ElementsAre("la la", "la la"));
    EXPECT_THAT(link.CachedWWWStreamingAssetPath(), StartsWith("jar:file:///"));
    EXPECT_EQ(link.GetAsset(), nullptr);
}

TEST_F(AssetsTest, AQueueWaitsForItsFirstAsset) {
    const auto link = std::make_shared<AssetLink<>>(Link('1'));
    AssetQueue queue;
    queue.Enqueue(link);
    link->LoadAsync(nullptr);
    // The link is loading but not loaded, so the queue holds it back and gives null; after some
    // frames the same link comes out.
    EXPECT_EQ(queue.Dequeue(), nullptr);
    RunFrames();
    EXPECT_EQ(queue.Dequeue(), link);
    // LoadAsync calls back only when it has loaded something, so on a loaded link the callback
    // does not run.
    link->LoadAsync([] { FAIL() << "it is loaded already"; });
    RunFrames();
}

TEST_F(AssetsTest, UnloadingFreesAResourceUnlessItIsHeld) {
    const AssetLink<Texture> link("Assets/Resources/textures/ice.png");
    std::shared_ptr<Texture> held = link.GetAsset();
    const std::weak_ptr<Texture> watch = held;
    // Unload drops the link's own hold. While someone else holds the texture, the link finds the
    // same one again; with no holder left it is freed.
    link.Unload();
    EXPECT_EQ(link.GetAsset(), held);
    held = nullptr;
    link.Unload();
    EXPECT_TRUE(watch.expired());
}

TEST_F(AssetsTest, TheManagerKeepsTheFirstOfANameUntilItsLastUserLetsGo) {
    // Ids 3 and 4 both end in "ice", so the second is reported and the first, whose picture
    // exists, stays.
    Spawn(fmt::format("ResourceManager: {{texturesLinks: ['{}', '{}']}}", Id('3'), Id('4')));
    EXPECT_EQ(TimesLogged(" link with name ice already exist "), 1);
    AssetLinkResource<Texture>& ice = *ResourceManager::Instance()->GetTextureAsset("ice");
    const std::weak_ptr<Texture> texture = ice.GetAsset();
    // A second GetAsset counts as a second user, so the first Unload leaves the texture alive and
    // the second frees it.
    ice.GetAsset();
    for (const bool isLast : {false, true}) {
        ice.Unload();
        Resources::UnloadUnused();
        EXPECT_EQ(texture.expired(), isLast);
    }
}

Routine ThreeLongSteps() {
    for (int step = 0; step < 3; ++step) co_await Seconds(100);
}

TEST_F(AssetsTest, TheRunnerTakesAStepAFrameAndSurvivesItsHost) {
    AsyncOperationExtension::Initialize();
    // The object that hosts the routines is destroyed on purpose; StartRoutine must work all the
    // same.
    DestroyImmediate(*Scene::Find("AsyncOperationExtension_Routine"));

    int finishedIn = 0;
    AsyncOperationExtension::StartRoutine(ThreeLongSteps(), [&] { finishedIn = Time::FrameCount(); });
    AsyncOperationExtension::StopRoutine(AsyncOperationExtension::StartRoutine(ThreeLongSteps(), [] { FAIL(); }));
    // The runner does not sit out the 100 seconds but takes one step in each frame. Three steps
    // end in the third of the five frames, which is 2 before the current count.
    RunFrames(5);
    EXPECT_EQ(finishedIn, Time::FrameCount() - 2);
}

}  // namespace
