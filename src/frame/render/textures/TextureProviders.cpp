#include "frame/render/textures/TextureProviders.h"

#include <chrono>
#include <future>

#include "engine/core/Threads.h"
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
        if (!download->response.IsSuccess()) {
            CustomDebug::LogError("Can't download texture by url : {}\n{}", url, download->response.error);
            Complete(nullptr);
            return;
        }
        // Whoever serves the picture chooses what it costs to decode, up to what its size allows: a tenth of a second
        // and more for the largest, which the frames do not wait for.
        const auto decoding = std::make_shared<std::future<std::optional<Image>>>(Threads::Async(
            "the pictures from the network", [download] { return Image::Decode(download->response.body); }));
        const auto isDecoded = [decoding] {
            return decoding->wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        };
        loading = AsyncOperationExtension::StartRoutine(isDecoded, [this, decoding] {
            std::optional<Image> image = decoding->get();
            if (!image) CustomDebug::LogError("Can't download texture by url : {}\nnot a picture", url);
            Complete(image ? std::make_shared<Texture>(std::move(*image)) : nullptr);
        });
    });
}

void TextureProviderWWW::CancelFetch() {
    AsyncOperationExtension::StopRoutine(loading);
}
