/*
 * Checks which picture is picked for a screen and how large it is drawn; the last two tests
 * overwrite the shared list in QvSplashSettings before they ask for the data.
 */
#include "platform/media/QvSplashManager.h"
#include "support/SceneTest.h"

using Splash = SceneTest;

TEST_F(Splash, TheShapeCountsBeforeTheSize) {
    std::vector<SplashInfo> infos{{"tablet", 1536, 2048}, {"small", 720, 1280}, {"wide", 1920, 1080}};
    EXPECT_EQ(QvSplashManager::GetBestFitSplashScreen({1920, 1080}, infos).splashName, "wide");
    EXPECT_EQ(QvSplashManager::GetBestFitSplashScreen({1136, 639}, infos).splashName, "small");
    // 1280 is the very height of small, yet 1280 / 1000 = 1.28 is nearer to tablet's 2048 / 1536 =
    // 1.33 than to the 1.78 of the others.
    EXPECT_EQ(QvSplashManager::GetBestFitSplashScreen({1280, 1000}, infos).splashName, "tablet");
}

TEST_F(Splash, EveryListedPictureCoversTheScreen) {
    std::vector<SplashInfo>& infos = QvSplashSettings::Instance().splashInfos;
    ASSERT_FALSE(infos.empty());
    // Walks a copy, as the body replaces the list itself.
    for (const SplashInfo& info : std::vector(infos)) {
        infos = {info};
        const QvSplashManager::SplashData data = QvSplashManager::GetSplashData(false);
        ASSERT_TRUE(data.texture) << info.splashName;
        EXPECT_NEAR(data.newResolution.y, 1920, 0.01);
        EXPECT_GE(data.newResolution.x, 1079.99);
    }
}

TEST_F(Splash, WithoutAPictureTheScreensGoOn) {
    for (const auto& infos : {std::vector<SplashInfo>(), {{"missing", 10, 20}}}) {
        QvSplashSettings::Instance().splashInfos = infos;
        EXPECT_FALSE(QvSplashManager::GetSplashData(false).texture);
        EXPECT_EQ(QvSplashManager::GetSplashData(false).pixelsPerMeter, 1);
    }
}
