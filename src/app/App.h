#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/core/Object.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "engine/storage/FolderLock.h"

class Phone;
class Type;

/// Puts the engine, the outside world and the game together. The player's program and the test driver both run the
/// game through this, so that they differ only in where time, input and output come from.
class App final : public Object {
public:
    enum class Mode {
        Window,
        Headless,  ///< No sound device, and no drawing but for `Capture`.
    };

    /// Opens the user folder and the devices. Throws, with a message for the player, if the game cannot run.
    App(const Options& options, Mode mode);
    ~App() override;

    /// Loads the first scene and runs its first frame.
    void Launch();
    /// Polls the window and, unless the game is minimised, runs a frame. The frame is presented while the next one
    /// runs.
    void Frame(double realSeconds);
    /// Runs frames in real time until a quit is requested.
    void Run();
    /// Ends the game and saves. Does nothing the second time.
    void Quit();

    /// Waits until the last frame is on the screen.
    void FinishDrawing();
    /// The screen as it is now, at the window's size.
    Image Capture();

private:
    void OpenUserFolder(const std::filesystem::path& path);
    void OpenWindow();
    void Draw();
    void Pause(bool isPaused);

    const Mode mode;
    const Window::Options windowOptions;
    const Type* const sdkTestScreen;
    std::optional<FolderLock> folderLock;
    std::optional<Window> window;
    std::optional<Graphics> graphics;  ///< After the window, whose context it takes to the last.
    std::unique_ptr<Phone> phone;
    bool owesResume = false;
    bool hasQuit = false;
};
