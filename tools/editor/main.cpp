// The level editor: a window on one level, and the commands that bake a stage's source and take its picture.

#include <CLI/CLI.hpp>

#include "app/Folders.h"
#include "editor/StagePicture.h"
#include "editor/source/StageSource.h"
#include "editor/window/EditorWindow.h"
#include "engine/host/Application.h"
#include "engine/host/Window.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "engine/storage/AtomicFile.h"
#include "levels/authoring/LevelsCreater.h"

namespace fs = std::filesystem;

namespace {

// Returns what SaveLevel reports, which affects just the exit code, while a missing source throws
// and ends the whole run.
bool Bake(LevelsCreater& bench, const fs::path& sources) {
    const fs::path file = sources / (bench.LevelName() + ".stage");
    const std::optional<std::string> text = AtomicFile::Read(file);
    if (!text) throw std::runtime_error(fmt::format("There is no {}", file.string()));

    ReadStageSource(*text, bench.LevelName()).BuildOn(bench);
    return bench.SaveLevel();
}

// Works on the level as loaded, not on what an earlier pass left on the bench.
void SavePicture(LevelsCreater& bench, Graphics& graphics, const fs::path& folder, int width) {
    if (!bench.LoadLevel()) throw std::runtime_error(fmt::format("There is no level {}", bench.LevelName()));
    // Has to come after loading and before the capture.
    FrameLoop::RunFrame(0);  // Poses the skeletons.
    TakeStagePicture(bench, graphics, width).SavePng(folder / (bench.LevelName() + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> names;
    fs::path data = "data";
    fs::path pictures;
    bool bakes = false;
    int width = 270;

    CLI::App options("Edits a level in a window, or with --bake or --pictures works on levels without one.");
    options.add_option("names", names, "Levels, without folder and extension")->required();
    options.add_option("--data", data, "The folder with levels/ and stages/")
        ->capture_default_str()
        ->check(CLI::ExistingDirectory);
    options.add_flag("--bake", bakes, "Make levels/NAME.txt anew from stages/NAME.stage");
    options.add_option("--pictures", pictures, "Write NAME.png of each whole level here")
        ->check(CLI::ExistingDirectory);
    options.add_option("--width", width, "Of a picture, in pixels")->capture_default_str()->check(CLI::Range(9, 1080));
    // Returns from main by itself, after a bad option as well as after a request for help.
    CLI11_PARSE(options, argc, argv);

    try {
        // The names become parts of file paths. All are checked before the first level is touched,
        // so a bad one at the end of the list leaves nothing half done.
        for (const std::string& name : names) {
            if (!LevelsCreater::IsPlainName(name)) throw std::runtime_error(name + " is not a plain file name");
        }
        // The engine's own resources come from here and not from --data, which covers just the
        // levels and stages. It is set before the bench template is loaded.
        Resources::SetDataFolder(Folders::Data());
        Application::SetDevelopment(true);  // For the warnings.
        Physics::SetSimulating(false);
        auto& bench = *Instantiate(*Templates::Load("editor/bench")).GetComponent<LevelsCreater>();
        bench.SetLevelsFolder(data / "levels");

        // One bench serves all levels in turn, so it is cleared before each to keep the last
        // level's objects out of the next.
        const auto forEachLevel = [&](const auto& work) {
            for (const std::string& name : names) {
                bench.Clear();
                bench.SetLevelName(name);
                work();
            }
        };
        bool isSaved = true;
        // One false sticks in `isSaved`, yet the later levels are still baked. This pass ends
        // before the first picture is taken, so with both options the pictures come after all the
        // baking.
        if (bakes) forEachLevel([&] { isSaved &= Bake(bench, data / "stages"); });
        if (!pictures.empty()) {
            // One offscreen window serves all the pictures. Graphics is built on it and, declared
            // second, is destroyed first; both are gone before the scene is cleared.
            Window window({.title = "Pictures", .isOffscreen = true});
            Graphics graphics(window);
            forEachLevel([&] { SavePicture(bench, graphics, pictures, width); });
        }
        // The windows open one after another, each once Run has returned for the one before.
        if (!bakes && pictures.empty()) forEachLevel([&] { EditorWindow(bench).Run(); });
        Scene::Clear();
        return isSaved ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        // The locals of the try block are destroyed by now, so here too the scene is cleared after
        // the window and graphics.
        Scene::Clear();
        return EXIT_FAILURE;
    }
}
