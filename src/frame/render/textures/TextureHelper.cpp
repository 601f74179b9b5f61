/*
 * Reads a picture file through Http::Get, decodes it and turns it into a texture in one call. The
 * asynchronous form does the same work and runs its callback before it returns, so its caller must
 * be ready to be called back from inside its own call. Native_AsyncLoadCallback takes a JSON
 * answer and finds the request that it belongs to by its key.
 */
#include "frame/render/textures/TextureHelper.h"

#include "engine/net/Http.h"
#include "frame/data/json/JsonConvert.h"
#include "frame/util/PathUtils.h"

REGISTER(TextureHelper)

namespace {

struct AsyncResult {
    // Zero marks an answer without a texture, which is ignored.
    std::int64_t texturePtr = 0;
    int width = 0;
    int height = 0;
    std::string loadKey;

    RECORD(AsyncResult, texturePtr, width, height, loadKey)
};

}  // namespace

Ref<TextureHelper> TextureHelper::Instance() {
    if (const Ref<TextureHelper> existing = InstanceIfExist()) return existing;
    SceneObject& host = Scene::Create("TextureHelper");
    Scene::KeepAcrossScenes(host);
    return host.AddComponent<TextureHelper>();
}

TextureHelper::Format TextureHelper::TextureFormatToInternal(TextureFormat format) {
    // RGB565 gives 8 and Alpha8 gives 16; the rest, RGB24 among them, give 0.
    if (format == TextureFormat::RGB565) return Format::Format_RGB16;
    return format == TextureFormat::Alpha8 ? Format::Format_A8 : Format::Format_RGBA32;
}

std::shared_ptr<Texture> TextureHelper::LoadImageToTexture(const std::string& imagePath, bool doMipMaps,
                                                           TextureFormat curFormat) const {
    const auto file = Http::Get(PathUtils::AppendWWWFilePrefix(imagePath));
    const HttpResponse& response = file->response;
    // A failed read and bytes that are no picture both leave this empty; the log tells them apart.
    std::optional<Image> image = response.IsSuccess() ? Image::Decode(response.body) : std::nullopt;
    if (!image) {
        CustomDebug::LogError("File <{}> load error :: {}", imagePath,
                              response.IsSuccess() ? "not a picture" : response.error);
        return nullptr;
    }

    // One flag decides whether to multiply and also goes along with the pixels, so the two must
    // stay in step.
    const bool hasFullAlpha = curFormat == TextureFormat::RGBA32 || curFormat == TextureFormat::ARGB32;
    if (hasFullAlpha) image->Premultiply();
    const auto texture = std::make_shared<Texture>(Image());
    texture->SetPixels(std::move(*image), hasFullAlpha);
    texture->SetSampling({.wrap = WrapMode::Clamp, .mipmaps = doMipMaps});
    return texture;
}

std::string TextureHelper::LoadImageToTextureAsync(const std::string& imagePath, const TextureCallback& callback,
                                                   bool doMipMaps, TextureFormat curFormat) const {
    callback(LoadImageToTexture(imagePath, doMipMaps, curFormat));
    return {};
}

void TextureHelper::Native_AsyncLoadCallback(std::string_view loadResult) const {
    const auto result = JsonConvert::DeserializeObject<AsyncResult>(loadResult);
    if (!result || result->texturePtr == 0) return;
    // No texture can be made from a foreign pointer here.
    if (const auto request = requests.find(result->loadKey); request != requests.end()) request->second(nullptr);
}
