#include "engine/render/Graphics.h"

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/host/Memory.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Material.h"

namespace {

/// A software driver compiles code for each pairing of shader, blending and sampling when it first draws with it, which
/// takes a frame or two. These are the pairings that pictures come in, to be drawn unseen, one a frame, during launch.
DrawList Rehearsal(long frame) {
    enum Picture { None, Page, Pattern };
    constexpr std::pair<Shader, Picture> Pairings[]{
        {Shader::Straight, Page},  {Shader::Opaque, None},      {Shader::Straight, None},
        {Shader::Opaque, Pattern}, {Shader::Straight, Pattern}, {Shader::DistanceField, Page},
        {Shader::Greyscale, Page},
    };
    constexpr long FirstFrame = 2;  // Nothing may hold up the first.

    DrawList list{Matrix(1)};
    if (frame < FirstFrame || frame - FirstFrame >= std::ssize(Pairings)) return list;
    const auto [shader, picture] = Pairings[frame - FirstFrame];
    // Whether the sides are powers of two counts as well.
    const int side = picture == Pattern ? 4 : 3;
    const auto texture = std::make_shared<Texture>(Image(side, side));
    texture->SetSampling({.wrap = picture == Pattern ? WrapMode::Repeat : WrapMode::Clamp});
    list.AddQuad(Material(shader, picture == None ? nullptr : texture), {-1, -1, 2, 2}, {0, 0, 1, 1}, Color::White());
    return list;
}

/// Pages are baked for the virtual screen, whose pixels a smaller viewport shows only in part.
float DetailFor(int viewportHeight) {
    return static_cast<float>(viewportHeight) / Screen::Height;
}

}  // namespace

Graphics::Graphics(Window& initialWindow) : window(initialWindow) {
    initialWindow.ReleaseContext();
    std::promise<void> started;
    std::future<void> isStarted = started.get_future();
    // The one piece of work that cannot be done elsewhere: the driver draws on the thread that holds the context.
    const auto run = [this, &started] { Run(started); };
    std::optional<std::jthread> drawing = Threads::Start("drawing", run);
    if (!drawing) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "drawing");
    thread = std::move(*drawing);
    try {
        isStarted.get();
    } catch (...) {
        thread.join();
        throw;
    }
    initialWindow.KeepDrawableWithin({gpu->LargestTarget().width, gpu->LargestTarget().height});
}

Graphics::~Graphics() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    thread.join();
}

void Graphics::Draw(PixelRect viewport, std::function<void()> overlay) {
    Start(SceneNow(), [this, viewport, overlay = std::move(overlay)](Gpu& drawing) {
        // A window that has just been made larger than GL can draw into is left alone until the host has shrunk it:
        // the driver would crash drawing into it.
        const WindowSize surface = window.SurfaceSize();
        const TargetSize largest = drawing.LargestTarget();
        if (!largest.Holds(surface.width, surface.height) || !largest.Holds(viewport.width, viewport.height)) return;
        drawing.Draw(*frame, viewport, DetailFor(viewport.height));
        if (overlay) overlay();
        window.Present();
    });
}

void Graphics::Finish() {
    Wait();
    frame.reset();
}

Image Graphics::Capture(int width, int height) {
    Image picture;
    Start(SceneNow(), [&](Gpu& drawing) {
        picture = drawing.DrawOffscreen(width, height, [&] {
            drawing.Draw(*frame, {0, 0, width, height}, DetailFor(height));
        });
    });
    Wait();
    return picture;
}

void Graphics::RunWithContext(const std::function<void()>& work) {
    Start(std::nullopt, [&](Gpu&) { work(); });
    Wait();
}

GpuFrame Graphics::SceneNow() {
    return {FramePlan::OfScene(), Rehearsal(++frameCount)};
}

void Graphics::Run(std::promise<void>& started) {
    try {
        window.TakeContext();
        // And again before it compiles the first shaders: see DriverReserve.
        if (!Memory::HasRoomFor(Memory::DriverReserve)) throw std::bad_alloc();
        gpu.emplace();
        started.set_value();
    } catch (...) {
        gpu.reset();
        window.ReleaseContext(true);
        started.set_exception(std::current_exception());
        return;
    }
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return job || isEnding; });
        if (!job) break;
        lock.unlock();
        std::exception_ptr thrown;
        try {
            job(*gpu);
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        failure = thrown;
        job = nullptr;
        changed.notify_all();
    }
    gpu.reset();
    window.ReleaseContext(true);
}

void Graphics::Start(std::optional<GpuFrame> next, Job work) {
    // The next frame is made while the last one is drawn.
    Wait();
    if (next) frame = std::move(next);
    {
        const std::scoped_lock lock(mutex);
        job = std::move(work);
    }
    changed.notify_all();
}

void Graphics::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !job; });
    lock.unlock();
    for (const std::filesystem::path& file : gpu->TakeUnreadable()) {
        Log::Error("Cannot read the picture {}", file.string());
    }
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}
