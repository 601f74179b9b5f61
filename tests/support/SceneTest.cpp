/*
 * Finds the baked data beside the test's own executable, sorts log lines into faults and others,
 * and steps frames by hand. The destructor quits the loop before it gives back the log, so faults
 * raised in quitting still count.
 */
#include "support/SceneTest.h"

#include "assets/Yaml.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Templates.h"

SceneTest::SceneTest() {
    Resources::SetDataFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data");
    previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        (level == Log::Level::Fault ? faults : logged).emplace_back(line);
    });
}

SceneTest::~SceneTest() {
    FrameLoop::Quit();
    Time::SetScale(1);
    Log::SetSink(previousSink);
    EXPECT_THAT(faults, testing::IsEmpty());
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) FrameLoop::RunFrame(1.0 / 60);
}

SceneObject& SceneTest::Define(const std::string& yaml, std::string_view path) {
    return Templates::Define(path, ParseYaml(yaml, path));
}
