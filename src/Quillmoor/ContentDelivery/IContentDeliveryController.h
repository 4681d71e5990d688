#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Assets/MergeMode.h"
#include "Platform/Assets/OperationHandle.h"
#include "Platform/Assets/OperationStatus.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Quillmoor/ContentDelivery/AssetHandle.h"
#include "Quillmoor/ContentDelivery/ContentDefinition.h"
#include "Quillmoor/ContentDelivery/IAssetHandle.h"

namespace Tarnwick::Quillmoor {
class ProgressAggregate;
}

namespace Tarnwick::Quillmoor::ContentDelivery {

// Content whose variant the live-operations service picks per player. Loads answer none whenever the
// content is not configured once, not downloaded or not loadable; the caller then keeps its built-in look.
class IContentDeliveryController {
public:
    template <class T>
    using AssetOption = Tarnwick::Common::Option<std::shared_ptr<IAssetHandle<T>>>;

    virtual ~IContentDeliveryController() = default;

    // The asset system's start.
    virtual Platform::Async::Task<> Initialize(Platform::Async::CancellationToken ct) = 0;
    // Downloads every configured definition, one after the other, each reporting to its own child of
    // `progress`.
    virtual Platform::Async::Task<> FetchContent(std::shared_ptr<ProgressAggregate> progress,
                                                 Platform::Async::CancellationToken ct) = 0;
    // Exactly one definition has this id and it was downloaded.
    [[nodiscard]] virtual bool AssetAvailable(const std::string& uniqueContentId) const = 0;
    // The definition of this id when every configuration that names it agrees on the variant.
    [[nodiscard]] virtual Tarnwick::Common::Option<ContentDefinition> GetVariantContentDefinition(
        const std::string& uniqueContentId) const = 0;

    // The configured variant of the content under `key`.
    template <class T>
    Platform::Async::Task<AssetOption<T>> LoadAssetAsync(std::string key,
                                                         Platform::Async::CancellationToken ct);
    // The first asset that every key names; none when there is none or the load fails.
    template <class T>
    static Platform::Async::Task<AssetOption<T>> LoadAssetAsync(std::vector<std::string> keys,
                                                                Platform::Async::CancellationToken ct);
    // Gives the asset back; an absent handle does nothing.
    template <class T>
    static void UnloadAsset(const std::shared_ptr<IAssetHandle<T>>& handle) {
        if (handle) {
            Platform::Assets::AssetLoader::Release(handle->Handle());
        }
    }

    // Awaits the load; a failed or throwing one is released and gives none.
    template <class T>
    static Platform::Async::Task<Tarnwick::Common::Option<std::vector<Platform::Assets::AssetPtr<T>>>>
    LoadAssetAsyncInternal(typename IAssetHandle<T>::LoadHandle handle);
};

template <class T>
Platform::Async::Task<IContentDeliveryController::AssetOption<T>> IContentDeliveryController::LoadAssetAsync(
    std::string key, Platform::Async::CancellationToken ct) {
    if (key.empty() || !AssetAvailable(key)) {
        co_return AssetOption<T>();
    }
    const auto definition = GetVariantContentDefinition(key);
    if (!definition.HasValue()) {
        co_return AssetOption<T>();
    }
    std::vector<std::string> keys = definition.Match(
        [](const ContentDefinition& found) {
            return std::vector<std::string>{found.UniqueContentId(), found.Variant()};
        },
        [] { return std::vector<std::string>(); });
    auto loaded = co_await LoadAssetAsync<T>(std::move(keys), ct);
    ct.ThrowIfCancellationRequested();
    co_return loaded;
}

template <class T>
Platform::Async::Task<IContentDeliveryController::AssetOption<T>> IContentDeliveryController::LoadAssetAsync(
    std::vector<std::string> keys, Platform::Async::CancellationToken ct) {
    if (keys.empty()) {
        co_return AssetOption<T>();
    }
    auto handle = Platform::Assets::AssetLoader::LoadAssetsAsync<T>(
        std::move(keys), Platform::Assets::MergeMode::Intersection);
    const auto result = co_await LoadAssetAsyncInternal<T>(handle);
    ct.ThrowIfCancellationRequested();
    const bool hasAsset = result.Exists([](const auto& assets) { return !assets.empty(); });
    if (!hasAsset) {
        co_return AssetOption<T>();
    }
    auto first = result.Match([](const auto& assets) { return assets.front(); },
                              [] { return Platform::Assets::AssetPtr<T>(); });
    co_return AssetOption<T>(std::make_shared<AssetHandle<T>>(handle, std::move(first)));
}

template <class T>
Platform::Async::Task<Tarnwick::Common::Option<std::vector<Platform::Assets::AssetPtr<T>>>>
IContentDeliveryController::LoadAssetAsyncInternal(typename IAssetHandle<T>::LoadHandle handle) {
    using Result = Tarnwick::Common::Option<std::vector<Platform::Assets::AssetPtr<T>>>;
    bool threw = false;
    std::vector<Platform::Assets::AssetPtr<T>> assets;
    try {
        assets = co_await handle;
    } catch (...) {
        threw = true;
    }
    if (threw || handle.Status() == Platform::Assets::OperationStatus::Failed) {
        Platform::Assets::AssetLoader::Release(handle);
        co_return Result();
    }
    co_return Result(std::move(assets));
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery
