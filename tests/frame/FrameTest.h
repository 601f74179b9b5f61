/*
 * Makes the fixture itself the device clock and gives each test a temporary data folder. Files
 * written through the helpers land in that folder. A test moves time by assigning deviceUtc, and
 * AwaitAnswers waits for web transfers before delivering their answers.
 */
#pragma once

#include <fstream>

#include "assets/Yaml.h"
#include "engine/core/DateTime.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "engine/render/Image.h"
#include "support/SceneTest.h"
#include "support/TemporaryFolder.h"

/// A scene in a development build, with a clock that stands still three hours east of Greenwich, and with only the
/// content that the test writes.
class FrameTest : public SceneTest, public DeviceClock {
protected:
    FrameTest() {
        Application::SetDevelopment(true);
        DeviceClock::Use(this);
        Resources::SetDataFolder(content.Path());
    }
    ~FrameTest() override {
        // This body runs before the members are destroyed, so the temporary folder still exists
        // while Http shuts down. The clock must be given up as well, since it points at this
        // object.
        Http::Shutdown();
        DeviceClock::Use(nullptr);
    }

    DateTime UtcNow() const override { return deviceUtc; }
    TimeSpan UtcOffset(DateTime) const override { return TimeSpan::FromHours(3); }

    /// Paths start with "Resources/" or "StreamingAssets/".
    std::string WriteFile(const std::string& path, const std::string& bytes) {
        const std::filesystem::path file = content.Path() / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        Resources::SetDataFolder(content.Path());
        return file;
    }
    void WriteResource(const std::string& path, const std::string& yaml) {
        WriteFile("Resources/" + path + ".node", ParseYaml(yaml, path).Pack());
    }
    /// Half-transparent red.
    std::string WritePicture(const std::string& path, int size = 8) {
        // The empty write creates the parent folders and yields the full path, which SavePng then
        // fills.
        const std::string file = WriteFile(path, "");
        Image(size, size, {255, 0, 0, 128}).SavePng(file);
        return file;
    }

    static void AwaitAnswers() {
        Http::WaitForTransfers();
        Http::DeliverAnswers();
    }
    // Counts lines, so one that holds the text twice counts once.
    auto TimesLogged(std::string_view text) const {
        return std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != line.npos; });
    }

    DateTime deviceUtc = DateTime::Of({2026, 1, 1, 12}, DateTimeKind::Utc);

private:
    TemporaryFolder content;
};
