/*
 * Exercises texture loading from resources, streaming files, the network and a native loader. The
 * cache tests go through Ask, which notes one width per answer, so the list shows both who was
 * answered and with what. Answers come only as frames run, so each test asks first, then runs
 * frames, then looks. Network tests serve real picture bytes from a local server and keep running
 * frames until the decoded picture arrives. The manager tests check textures handed out at once,
 * including one whose pixels are replaced later.
 */
#include <chrono>
#include <ctime>
#include <functional>
#include <thread>

#include "frame/FrameTest.h"
#include "frame/render/textures/TextureCache.h"
#include "frame/render/textures/TextureManager.h"
#include "support/LoopbackServer.h"

using namespace testing;

namespace {

class TexturesTest : public FrameTest {
protected:
    // An answer without a texture is noted as 0, which keeps a failed load apart from a request
    // that was never answered.
    void Ask(const std::string& path, TextureDataSource source) {
        TextureCache::LoadTextureAsync(
            path, source, TextureFormat::RGBA32, false,
            [this](const std::shared_ptr<Texture>& texture) { widths.push_back(texture ? texture->Width() : 0); });
    }

    std::vector<int> widths;
};

// The first two requests run before the file exists and both get 0. The third, made once it is
// written, gets 8, so a failure is not remembered for the path.
TEST_F(TexturesTest, EveryoneWhoWaitsIsAnsweredAndAMissingTextureIsTriedAgain) {
    for (int i = 0; i < 2; ++i) Ask("ice", TextureDataSource::Resources);
    RunFrames();
    WritePicture("Resources/ice.png");
    Ask("ice", TextureDataSource::Resources);
    EXPECT_TRUE(TextureCache::HasIncompleteDownloads());
    RunFrames();
    EXPECT_THAT(widths, ElementsAre(0, 0, 8));
}

TEST_F(TexturesTest, LoadingAtOnceCancelsTheWait) {
    WritePicture("Resources/ice.png");
    Ask("ice", TextureDataSource::Resources);
    // The weak pointer holds nothing alive: the texture lives on through the cache's own reference
    // until UnloadTexture drops it. The earlier callback must stay silent, hence the empty list
    // after two frames.
    const std::weak_ptr texture =
        TextureCache::LoadTexture("ice", TextureDataSource::Resources, TextureFormat::RGBA32, false);
    RunFrames(2);
    EXPECT_THAT(widths, IsEmpty());
    EXPECT_FALSE(texture.expired());
    TextureCache::UnloadTexture("ice");
    EXPECT_TRUE(texture.expired());
}

TEST_F(TexturesTest, ASlowDownloadIsWaitedFor) {
    LoopbackServer server;
    // The answer without a path serves any request, and the one for /missing takes precedence over
    // it.
    server.Answer({200, Http::Get("file://" + WritePicture("ice.png"))->response.body});
    server.Answer("/missing", {404});
    Ask(server.Address() + "/ice", TextureDataSource::WWW);
    Ask(server.Address() + "/missing", TextureDataSource::WWW);
    RunFrames(10);
    AwaitAnswers();
    // The picture is decoded on a thread of its own, and may come after the answer that has none.
    for (int frame = 0; frame < 20'000 && widths.size() < 2; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(widths, UnorderedElementsAre(8, 0));
    EXPECT_EQ(TimesLogged("Can't download texture by url : "), 1);
}

/// Processor seconds that `work` takes of this thread.
double SecondsOfThisThread(const std::function<void()>& work) {
    // Counts only this thread's processor time, so sleeping, waiting and work on other threads add
    // nothing.
    const auto now = [] {
        timespec used{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
        return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
    };
    const double start = now();
    work();
    return now() - start;
}

// Whoever serves a picture chooses what it costs to decode, up to what its size allows: no frame waits for that.
TEST_F(TexturesTest, APictureFromTheNetworkIsDecodedWhileTheFramesGoOn) {
    LoopbackServer server;
    const std::string picture = Http::Get("file://" + WritePicture("large.png", Image::LargestTexture))->response.body;
    server.Answer({200, picture});
    // The yardstick: one decode of the same bytes on this thread, on the same machine, so that the
    // limit below needs no fixed number of seconds.
    const double decoding = SecondsOfThisThread([&] { ASSERT_TRUE(Image::Decode(picture)); });
    Ask(server.Address() + "/large", TextureDataSource::WWW);
    AwaitAnswers();
    double longest = 0;
    for (int frame = 0; frame < 20'000 && widths.empty(); ++frame) {
        // The pause between frames stays outside the measurement; only the frame itself is timed.
        longest = std::max(longest, SecondsOfThisThread([&] { RunFrames(1); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_THAT(widths, ElementsAre(Image::LargestTexture));
    // A frame that decoded the picture itself would cost about the whole of `decoding`, well over
    // this half.
    EXPECT_LT(longest, decoding / 2) << "a frame took " << longest << " s, and a decode " << decoding << " s";
}

TEST_F(TexturesTest, OnlyFormatsWithAlphaArePremultiplied) {
    const auto redOf = [&](const std::string& name, TextureFormat format) {
        return TextureCache::LoadTexture(WritePicture(name), TextureDataSource::StreamingAssets, format, false)
            ->ReadPixels()
            .At(0, 0)
            .r;
    };
    // The same red of 255 reads as 128 once multiplied by an alpha of about one half. Each format
    // loads a file of its own, so neither load can be answered with the other's texture.
    EXPECT_EQ(redOf("a.png", TextureFormat::RGBA32), 128);
    EXPECT_EQ(redOf("b.png", TextureFormat::RGB24), 255);
}

TEST_F(TexturesTest, TheManagerReadsStreamingFilesAndNeverGivesNull) {
    const std::string file = WritePicture("StreamingAssets/ice.png");
    EXPECT_EQ(TextureManager::LoadTexture(file, false)->Width(), 8);
    EXPECT_EQ(TextureManager::LoadTextureAsync(file, false, 2, 2)->Width(), 8);
    // A missing file still yields a usable texture, 4 wide, so callers may dereference the result
    // without a check.
    EXPECT_EQ(TextureManager::LoadTexture("missing.png", false)->Width(), 4);
}

// Its native textures are the addresses of its own images, so it must outlive their use. It hands
// out the placeholder at once and keeps the first completion of Init for the test to call when the
// picture is "ready".
struct FakeLoader final : ITextureLoader {
    void Init(Completion callbackLoad, Completion) override { onLoad = callbackLoad; }
    TextureInfo GetInfo(const std::string&) override { return {true, 16, 16}; }
    NativeTexture LoadTexture(const std::string&, bool) override { return &picture; }
    NativeTexture LoadTextureAsync(const std::string&, bool) override { return &placeholder; }
    void ReleaseTexture(NativeTexture texture) override { released.push_back(texture); }
    void Deinit() override { onLoad = nullptr; }

    Completion onLoad;
    Image placeholder, picture{16, 16, {0, 255, 0, 255}};
    std::vector<NativeTexture> released;
};

TEST_F(TexturesTest, ANativeLoaderMayAnswerOnItsOwnThread) {
    const auto loader = std::make_shared<FakeLoader>();
    TextureManager::RegisterLoader(loader);
    const auto texture = TextureManager::LoadTextureAsync("ice.png", false, 2, 2);
    EXPECT_EQ(texture->ReadPixels().At(15, 15).g, 0);
    // The completion names the placeholder given out earlier and the picture that takes its place.
    // After the join the call is over, but the pixels are checked only after a frame has run.
    std::thread(loader->onLoad, &loader->placeholder, &loader->picture).join();
    RunFrames();
    EXPECT_EQ(texture->ReadPixels().At(15, 15).g, 255);

    TextureManager::UnloadTexture(texture);
    // Only the picture now in use goes back to the loader; the placeholder does not.
    EXPECT_THAT(loader->released, ElementsAre(&loader->picture));
    TextureManager::RegisterLoader(std::make_shared<FakeLoader>());
    // Registering another loader shuts the previous one down, and its Deinit clears the
    // completion.
    EXPECT_FALSE(loader->onLoad);
}

}  // namespace
