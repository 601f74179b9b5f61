/*
 * Draws a finished frame plan with OpenGL ES 3 and keeps the textures it uploads for later frames.
 * A GpuFrame first collects the contents of the textures that its lists use. Draw then settles the
 * form each texture needs, frees old uploads, starts decoding files on threads and paints pass by
 * pass; Bind uploads a texture at the first call that needs it, with pixels from TakePixels. Bind
 * and the reading methods rely on `frame` and `forms`, which are set up anew for each frame drawn.
 * A GL context must be current throughout.
 */
#include "engine/render/Gpu.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/core/Threads.h"
#include "engine/render/FramePlan.h"

namespace {

/// Without a GPU, textures live in main memory. Beyond this many texels, those longest unseen are freed until needed.
constexpr long TexelBudget = 5'000'000;
/// The least share of a picture file's texels, across and down, that is uploaded for a target too small to show them
/// all. Below a half, a pixel of the shrunk page would blend a sprite's edge with its neighbour's beyond the margin of
/// one texel that the packer leaves between them.
constexpr float LeastDetail = 0.5f;
/// Picture files that a frame uploads are decoded this many at a time beside the main thread, which uploads each as it
/// comes. More would hold more decoded pixels at once.
constexpr int ReadingThreads = 2;

// Textures are uploaded top row first, hence the flip.
constexpr const char* VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    uv = vec2(vertexUv.x, 1.0 - vertexUv.y);
    tint = vertexTint;
})";

constexpr const char* FragmentInputs = R"(
precision highp float;
uniform sampler2D picture;
uniform float greyscale;
in vec2 uv;
in vec4 tint;
out vec4 result;
)";

/// In the order of DrawState::Program. Texels, tints and results are all premultiplied.
/// A font's fields run from 0 to 1 over 6 texels.
constexpr std::array<const char*, DrawState::ProgramCount> FragmentShaders{
    "void main() { result = tint; }",
    "void main() { result = texture(picture, uv) * tint; }",
    R"(void main() {
        vec4 texel = texture(picture, uv);
        vec3 grey = vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114)));
        result = vec4(mix(texel.rgb, grey, greyscale), texel.a) * tint;
    })",
    R"(const vec4 ink = vec4(0.102, 0.137, 0.251, 1.0);
    void main() {
        vec2 depth = texture(picture, uv).rg - 0.5;
        float texelsPerPixel = length(dFdx(uv) * vec2(textureSize(picture, 0)));
        vec2 cover = clamp(depth * max(6.0 / texelsPerPixel, 1.0) + 0.5, 0.0, 1.0);
        result = mix(ink * tint.a * cover.g, tint, cover.r);
    })",
};

// Compile errors are not asked for one by one: a shader that did not compile makes the link fail,
// and that is checked.
GLuint Link(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    const auto attach = [&](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        // The version must stand on the very first line, and the vertex source begins with a line
        // break, so it is passed as a string of its own.
        const std::array<const char*, 2> lines{"#version 300 es\n", source.c_str()};
        glShaderSource(shader, lines.size(), lines.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, vertexSource);
    attach(GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
}

void Scissor(PixelRect area) {
    // GL refuses a negative size and would keep the previous box, while a size of zero lets
    // nothing through.
    glScissor(area.x, area.y, std::max(area.width, 0), std::max(area.height, 0));
}

/// The side of a texture uploaded with this share of its detail.
int Shrink(int side, float detail) {
    // Rounded up, and at least 1: a side of 5 at half the detail becomes 3, and a side of 1 stays
    // 1.
    return std::max(1, static_cast<int>(std::ceil(static_cast<float>(side) * detail)));
}

long TexelsAt(const Texture::Contents& contents, float detail) {
    return long{Shrink(contents.width, detail)} * Shrink(contents.height, detail);
}

/// Premultiplied, as the GPU takes them, and shrunk to `detail`. Nothing when the file cannot be decoded.
std::optional<Image> ReadForGpu(const Texture::Contents& contents, float detail) {
    std::optional<Image> image = contents.Read();
    if (!image) return image;
    // Done before shrinking, so that when texels are blended a fully transparent one adds no
    // colour of its own.
    if (!contents.isPremultiplied) image->Premultiply();
    const int width = Shrink(image->Width(), detail), height = Shrink(image->Height(), detail);
    if (width == image->Width() && height == image->Height()) return image;
    return image->Shrunk(width, height);
}

/// A font's page as a field of two channels, half the bytes, packed in place.
void SendField(Image& image) {
    const std::span<Pixel> pixels = image.Pixels();
    auto* const bytes = reinterpret_cast<std::uint8_t*>(pixels.data());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Pixel pixel = pixels[i];  // Its own bytes are the last to be overwritten: 2i and 2i + 1 come before 4i.
        bytes[2 * i] = pixel.r;
        bytes[2 * i + 1] = pixel.g;
    }
    // Rows are tightly packed at two bytes a texel. A row of 3 texels takes 6 bytes, but at the
    // usual alignment of 4 GL would expect the next one at byte 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, image.Width(), image.Height(), 0, GL_RG, GL_UNSIGNED_BYTE, bytes);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Owns the image, as SendField overwrites its pixels. The texture to fill must already be bound.
void SendPixels(Image image, Sampling sampling, bool isField) {
    if (isField) {
        SendField(image);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Pixels().data());
    }

    const bool isSmooth = sampling.filter == FilterMode::Bilinear;
    const GLint filter = isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = isSmooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = sampling.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A filter that uses mipmaps may be set only where they exist; otherwise GL treats the texture
    // as incomplete and samples black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

Gpu::Gpu() {
    GLint viewport[2] = {}, renderbuffer = 0, texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    const int side = std::min(renderbuffer, texture);
    largestTarget = {std::min(viewport[0], side), std::min(viewport[1], side)};

    for (std::size_t i = 0; i < programs.size(); ++i) {
        programs[i] = Link(VertexShader, std::string(FragmentInputs) + FragmentShaders[i]);
    }
    glReleaseShaderCompiler();  // Some 9 MiB.
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers.data());
    // The vertex array remembers the index buffer and the attributes set below, so Draw needs to
    // bind only the array itself and the vertex buffer that it refills.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(ScreenVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(ScreenVertex, position));
    attribute(1, 2, offsetof(ScreenVertex, uv));
    attribute(2, 4, offsetof(ScreenVertex, tint));
}

Gpu::~Gpu() {
    for (const auto& [texture, upload] : uploads) glDeleteTextures(1, &upload.name);
    for (const GLuint program : programs) glDeleteProgram(program);
    glDeleteBuffers(2, buffers.data());
    glDeleteVertexArrays(1, &vertexArray);
}

// Asks each texture for its contents once, so the calls of the frame that share it draw from the
// same state of it. The keys are plain pointers, kept valid by the shared ones in the plan's and
// the rehearsal's draw calls.
GpuFrame::GpuFrame(FramePlan initialPlan, DrawList initialRehearsal)
    : plan(std::move(initialPlan)), rehearsal(std::move(initialRehearsal)) {
    const auto take = [this](const DrawList& list) {
        for (const DrawCall& call : list.Calls()) {
            const Texture* texture = call.state.texture.get();
            if (texture && !textures.contains(texture)) textures.emplace(texture, texture->GetContents());
        }
    };
    take(this->rehearsal);
    for (const FramePlan::Pass& pass : this->plan.passes) take(pass.list);
}

void Gpu::Draw(const GpuFrame& drawn, PixelRect viewport, float detail) {
    frame = &drawn;
    frameDetail = std::clamp(detail, LeastDetail, 1.0f);
    BeginFrame();
    for (const FramePlan::Pass& pass : drawn.plan.passes) {
        // Shares of the screen from 0 to 1 become view coordinates from -1 to 1: a right half,
        // from 0.5 to 1, becomes 0 to 1.
        const PixelRect area =
            ViewArea{pass.viewport.Min() * 2.0f - 1.0f, pass.viewport.Max() * 2.0f - 1.0f}.Within(viewport);
        if (area.IsEmpty()) continue;
        if (pass.clearColor) Clear(area, *pass.clearColor);
        Draw(pass.list, area);
    }
    frame = nullptr;
}

// The order matters: all lists are noted before anything is freed, so that what this frame uses
// counts as just seen; and reading ahead comes after freeing, so that it finds which uploads are
// left.
void Gpu::BeginFrame() {
    ++frameCount;
    forms.clear();
    const auto note = [&](const DrawList& list) {
        for (const DrawCall& call : list.Calls()) {
            const std::shared_ptr<const Texture>& texture = call.state.texture;
            if (!texture) continue;
            const Texture::Contents& contents = frame->textures.at(texture.get());
            // A font's field is measured in its own texels, and a picture held in memory is the game's own work.
            const bool isField = call.state.program == DrawState::Program::DistanceField;
            // Calls that share a texture share one form. The first settles whether it is a field,
            // and the largest detail that one asks for wins.
            const auto [entry, isNew] = forms.try_emplace(texture.get(), Form{0, isField});
            Form& form = entry->second;
            form.detail = std::max(form.detail, contents.file.empty() || isField ? 1.0f : frameDetail);
            Upload& upload = uploads[texture];
            upload.texels = TexelsAt(contents, upload.Holds(contents, form) ? upload.form.detail : form.detail);
            upload.lastFrame = frameCount;
        }
    };
    note(frame->rehearsal);
    for (const FramePlan::Pass& pass : frame->plan.passes) note(pass.list);
    FreeTextures();
    ReadAhead();
    // Painted into a single pixel, which the clear below wipes out: what remains is that its
    // textures are already uploaded.
    Draw(frame->rehearsal, {0, 0, 1, 1});
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Clear(PixelRect area, Color color) {
    // glClear ignores the viewport, so the scissor box is what confines it to the area.
    glEnable(GL_SCISSOR_TEST);
    Scissor(area);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::Draw(const DrawList& list, PixelRect viewport) {
    if (list.Calls().empty()) return;
    std::vector<std::uint32_t> indices;
    // The indices of all calls go into one buffer, back to back and in order, and `offset` below
    // steps through it in bytes: after a first call of 6 indices the next one starts at 24.
    for (const DrawCall& call : list.Calls()) indices.insert(indices.end(), call.indices.begin(), call.indices.end());

    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(list.Vertices()) * sizeof(ScreenVertex), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(std::uint32_t), indices.data(), GL_STREAM_DRAW);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    // Colours already carry their alpha, so the source is added as it is: half-transparent white,
    // stored as 0.5, over black gives 0.5, where a second multiplication would give 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::size_t offset = 0;
    for (const DrawCall& call : list.Calls()) {
        const DrawState& state = call.state;
        const GLuint program = programs[static_cast<std::size_t>(state.program)];
        glUseProgram(program);
        if (state.program == DrawState::Program::Greyscale) {
            // Sets a value in the program in use, so it has to follow glUseProgram.
            glUniform1f(glGetUniformLocation(program, "greyscale"), state.greyscale);
        }
        if (state.texture) Bind(state.texture);
        (state.isBlended ? glEnable : glDisable)(GL_BLEND);
        // The clip is in the coordinates of the pass's view, so it is mapped into that viewport,
        // not the whole target.
        Scissor(state.clip.Within(viewport));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(offset));
        offset += call.indices.size() * sizeof(std::uint32_t);
    }
    glDisable(GL_SCISSOR_TEST);
}

Image Gpu::DrawOffscreen(int width, int height, const std::function<void()>& draw) {
    if (width < 1 || height < 1 || !largestTarget.Holds(width, height)) {
        throw std::invalid_argument(fmt::format("Cannot draw a picture of {} x {}: GL draws at most {} x {}", width,
                                                height, largestTarget.width, largestTarget.height));
    }
    GLuint framebuffer = 0, storage = 0;
    glGenRenderbuffers(1, &storage);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);

    draw();
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    // GL hands over the bottom row first.
    image.FlipVertically();
    for (Pixel& pixel : image.Pixels()) pixel.a = 255;

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &storage);
    return image;
}

void Gpu::FreeTextures() {
    const auto free = [&](auto entry) {
        glDeleteTextures(1, &entry->second.name);
        return uploads.erase(entry);
    };
    long texels = 0;
    for (auto entry = uploads.begin(); entry != uploads.end();) {
        // An entry with no name has not been through Bind, which sets `latestRevision`, so the
        // name is checked before that is read.
        const Upload& upload = entry->second;
        // Read without holding on to the texture, whose last owner must stay the game.
        const bool isCurrent =
            !entry->first.expired() && (upload.name == 0 || *upload.latestRevision == upload.revision);
        if (isCurrent) texels += entry->second.texels;
        entry = isCurrent ? std::next(entry) : free(entry);
    }
    while (texels > TexelBudget) {
        const auto oldest =
            std::ranges::min_element(uploads, {}, [](const auto& entry) { return entry.second.lastFrame; });
        // When the longest unseen is of this frame, all that are left are, and the frame is drawn
        // even beyond the budget.
        if (oldest->second.lastFrame == frameCount) break;
        texels -= oldest->second.texels;
        free(oldest);
    }
}

void Gpu::ReadAhead() {
    readings.clear();  // Those that the last frame started and did not draw.
    // Goes through the calls in the order they are drawn, so the pictures needed first are also
    // decoded first. Those that only the rehearsal uses are not listed and are read in TakePixels.
    for (const FramePlan::Pass& pass : frame->plan.passes) {
        for (const DrawCall& call : pass.list.Calls()) {
            const std::shared_ptr<const Texture>& texture = call.state.texture;
            if (!texture) continue;
            const Texture::Contents& contents = frame->textures.at(texture.get());
            const auto upload = uploads.find(texture);
            const bool isUploaded = upload != uploads.end() && upload->second.Holds(contents, forms.at(texture.get()));
            if (contents.file.empty() || isUploaded) continue;
            if (std::ranges::find(readings, texture.get(), &Reading::texture) != readings.end()) continue;
            readings.push_back({texture.get(), {}});
        }
    }
    // A single picture is read where it is drawn: a thread would only add to its cost.
    if (readings.size() > 1) StartReadings();
}

void Gpu::StartReadings() {
    // Counts readings not yet taken, whether finished or not, so no more than ReadingThreads
    // decoded pictures wait at a time. With five listed, the first two start, and the third
    // follows when one of them is taken.
    int running = 0;
    for (Reading& reading : readings) {
        if (running == ReadingThreads) break;
        // The task gets copies of the contents and the detail, as it runs beside the main thread.
        if (!reading.pixels.valid()) {
            // Where no thread can be had, the picture is read where it is drawn, as a single one is.
            reading.pixels = Threads::Async("reading pictures", [contents = frame->textures.at(reading.texture),
                                                                 detail = forms.at(reading.texture).detail] {
                return ReadForGpu(contents, detail);
            });
        }
        ++running;
    }
}

Image Gpu::TakePixels(const Texture* texture, const Texture::Contents& contents) {
    const auto reading = std::ranges::find(readings, texture, &Reading::texture);
    const bool isRead = reading != readings.end() && reading->pixels.valid();
    std::optional<Image> image = isRead ? reading->pixels.get() : ReadForGpu(contents, forms.at(texture).detail);
    if (reading != readings.end()) {
        // Gives up the slot and starts the next picture before this one is uploaded, so that the
        // two overlap.
        readings.erase(reading);
        StartReadings();
    }
    if (image) return std::move(*image);
    // The frame goes on with a picture of the expected size in its place, and the file's name is
    // kept.
    unreadable.push_back(contents.file);
    return {contents.width, contents.height};
}

void Gpu::Bind(const std::shared_ptr<const Texture>& texture) {
    const Texture::Contents& contents = frame->textures.at(texture.get());
    Upload& upload = uploads[texture];
    if (upload.name == 0) glGenTextures(1, &upload.name);
    glBindTexture(GL_TEXTURE_2D, upload.name);
    const Form& form = forms.at(texture.get());
    if (upload.Holds(contents, form)) return;
    // FreeTextures later compares these revisions to find out that the texture has changed since
    // its upload.
    upload.revision = contents.revision;
    upload.latestRevision = contents.latestRevision;
    upload.form = form;
    SendPixels(TakePixels(texture.get(), contents), contents.sampling, form.isField);
}
