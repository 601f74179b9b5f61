/*
 * Checks the helpers that prepare an Android build: putting lines into the Gradle file, filling
 * keys into manifest elements, and reaching settings by name. The Gradle test points the shared
 * projectFolder at a temporary folder and works on real files there, while the others stay in
 * memory.
 */
#include "engine/storage/AtomicFile.h"
#include "platform/adverts/QvTapjoySettings.h"
#include "platform/android/AndroidSettingUtils.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

using namespace testing;
using AndroidBuild = SceneTest;

TEST_F(AndroidBuild, LinesGoAboveEachOfTheirMarkersOnce) {
    const TemporaryFolder folder;
    AndroidSettingUtils::projectFolder = folder.Path();
    const std::filesystem::path file = folder.Path() / AndroidUtilsConstants::GRADLE_FILE_PATH;
    // The tab separates the two elements and the blanks around them are dropped, but the space
    // inside "compile 'a'" doesn't split it.
    const AndroidBuildSettings settings(AndroidSettingUtils::SplitString(" compile 'a' \tcompile 'b'"),
                                        QvTapjoySettings::RepositoriesGradleElements());
    // The Gradle file doesn't exist yet, and that must be an error rather than silently adding
    // nothing.
    EXPECT_ANY_THROW(AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements()));

    std::filesystem::create_directories(file.parent_path());
    ASSERT_FALSE(AtomicFile::Write(file, "**DEPENDENCIES**\n**REPOSITORIES**\n**DEPENDENCIES**\n"));
    AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements());
    // The second call finds its lines already in place and must leave the file as it is.
    AndroidSettingUtils::AddGradleElements(settings.AndroidGradleElements());
    EXPECT_EQ(AtomicFile::Read(file),
              "compile 'a'\ncompile 'b'\n**DEPENDENCIES**\n"
              "maven { url 'https://offerwall.invalid/maven' }\n**REPOSITORIES**\n"
              "compile 'a'\ncompile 'b'\n**DEPENDENCIES**\n");

    ASSERT_FALSE(AtomicFile::Write(folder.Path() / "a.gradle", ""));
    ASSERT_FALSE(AtomicFile::Write(folder.Path() / "a.txt", ""));
    // The search also goes into subfolders, where the Gradle file is, and leaves out a.txt because
    // of the pattern.
    EXPECT_THAT(AndroidSettingUtils::GetAllFilesInDirectory(folder.Path(), "*.gradle"),
                ElementsAre(file.string(), EndsWith("/a.gradle")));
}

TEST_F(AndroidBuild, NumericKeysAreEscapedInEveryManifestElement) {
    AndroidBuildSettings settings;
    settings.androidManifestElements = {{.contentFormat = "{1} {0}"}, {.contentFormat = "{0}"}};
    // With no keys to fill in, the placeholders stay as they are.
    settings.SetKeysToManifest({});
    EXPECT_EQ(settings.androidManifestElements[0].Content(), "{1} {0}");
    std::vector<std::string> keys{"12", "ab"};
    settings.SetKeysToManifest(keys);
    EXPECT_EQ(settings.androidManifestElements[0].Content(), "ab \\u0031\\u0032");
    EXPECT_EQ(settings.androidManifestElements[1].Content(), "\\u0031\\u0032");
}

TEST_F(AndroidBuild, SettingsAreReachedByName) {
    QvTapjoySettings& settings = QvTapjoySettings::Instance();
    AndroidSettingUtils::RegisterMethod<QvTapjoySettings>(
        "Count", [](Object&, std::span<const std::any> parameters) { return parameters.size(); });
    EXPECT_EQ(std::any_cast<std::size_t>(AndroidSettingUtils::CallMethod(settings, "Count", std::vector<std::any>(2))),
              2u);
    // An unknown name gives an empty std::any instead of throwing, so callers have to check for a
    // value.
    EXPECT_FALSE(AndroidSettingUtils::CallMethod(settings, "Other").has_value());
    EXPECT_EQ(AndroidSettingUtils::GetProperty(settings, "androidSettings")->As<AndroidBuildSettings>(settings),
              &QvTapjoySettings::AndroidSettings());
}
