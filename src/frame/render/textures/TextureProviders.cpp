#include "frame/render/textures/TextureProviders.h"

#include "engine/net/Http.h"
#include "frame/app/CustomDebug.h"
#include "frame/data/AsyncOperationExtension.h"
#include "frame/render/textures/TextureHelper.h"

// The cache keeps its providers for the whole run, so their callbacks may capture them.

std::shared_ptr<Texture> TextureProviderResources::Fetch(TextureFormat, bool) {
    return Resources::Load<Texture>(url);
}

void TextureProviderResources::StartFetch(TextureFormat, bool) {
    loading = AsyncOperationExtension::CallInNextFrame([this] { Complete(Resources::Load<Texture>(url)); });
}

void TextureProviderResources::CancelFetch() {
    AsyncOperationExtension::StopRoutine(loading);
}

void TextureProviderResources::Release(std::shared_ptr<Texture> released) {
    Resources::Unload(std::move(released));
}

std::shared_ptr<Texture> TextureProviderStream::Fetch(TextureFormat format, bool mipmaps) {
    return TextureHelper::Instance()->LoadImageToTexture(url, mipmaps, format);
}

void TextureProviderStream::StartFetch(TextureFormat format, bool mipmaps) {
    const auto complete = [this](std::shared_ptr<Texture> result) { Complete(std::move(result)); };
    loadingKey = TextureHelper::Instance()->LoadImageToTextureAsync(url, complete, mipmaps, format);
}

void TextureProviderStream::CancelFetch() {
    TextureHelper::Instance()->CancelLoadAsync(std::exchange(loadingKey, {}));
}

void TextureProviderStream::Release(std::shared_ptr<Texture> released) {
    if (const auto helper = TextureHelper::InstanceIfExist()) helper->UnloadTexture(released);
}

std::shared_ptr<Texture> TextureProviderWWW::Load(TextureFormat format, bool mipmaps) {
    if (!IsLoaded()) CustomDebug::LogError("TextureProviderWWW.Load : cant load instatly from WWW");
    return Fetch(format, mipmaps);
}

void TextureProviderWWW::StartFetch(TextureFormat, bool) {
    // Room for the largest picture that the game decodes (`Image::LargestTexture`), even one stored uncompressed.
    constexpr std::size_t LongestPicture = std::size_t(16) << 20;
    const auto download = Http::Send({.url = url, .longestAnswer = LongestPicture});
    loading = AsyncOperationExtension::StartRoutine(download, [this, download] {
        const HttpResponse& response = download->response;
        std::optional<Image> image = response.IsSuccess() ? Image::Decode(response.body) : std::nullopt;
        if (!image) CustomDebug::LogError("Can't download texture by url : {}\n{}", url, response.error);
        Complete(image ? std::make_shared<Texture>(std::move(*image)) : nullptr);
    });
}

void TextureProviderWWW::CancelFetch() {
    AsyncOperationExtension::StopRoutine(loading);
}
