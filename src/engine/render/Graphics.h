#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/render/Gpu.h"

class Window;

/// Puts the scene on the screen. GL runs on a thread of its own, which takes over the window's context: it draws and
/// presents one frame while the game makes the next. The host makes one for its window, and destroys it before the
/// window.
class Graphics final {
public:
    /// Kept for those who animate it; no shader is lit.
    static inline Color ambientLight = Color::Black();

    /// Throws when the shaders do not compile.
    explicit Graphics(Window& window);
    /// Finishes the frame in hand. The context is then current nowhere.
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    /// Hands the virtual screen, as it is now, to be drawn into `viewport` and presented. The viewport is centred in
    /// the window and measured from its bottom left; the rest of the window turns black. Waits first for the frame
    /// before to be presented. `overlay` draws over the screen, with GL of its own, on the drawing thread.
    void Draw(PixelRect viewport, std::function<void()> overlay = {});
    /// Waits until the last frame has been presented, and lets go of all that it drew.
    void Finish();
    /// Draws into a picture instead, and waits for it.
    Image Capture(int width, int height);
    /// Runs `work` on the drawing thread, where the context is current, and waits for it.
    void RunWithContext(const std::function<void()>& work);

private:
    using Job = std::function<void(Gpu&)>;

    /// What the scene shows now, and the next pairing to rehearse.
    GpuFrame SceneNow();
    void Run(std::promise<void>& started);
    /// Once the last job is done, keeps `next` (if any) until the next job, and has this job draw it.
    void Start(std::optional<GpuFrame> next, Job job);
    /// Rethrows what the last job threw, and reports the pictures that it could not read.
    void Wait();

    Window& window;
    long frameCount = 0;
    std::mutex mutex;
    std::condition_variable changed;
    Job job;  ///< Empty while the thread is idle: only then may the game touch what follows.
    bool isEnding = false;
    std::optional<Gpu> gpu;
    std::optional<GpuFrame> frame;  ///< Released by the game, which owns what it points at.
    std::exception_ptr failure;
    std::jthread thread;
};
