/*
 * Serves one control kind's template from an asset that is loaded on demand and kept through a
 * stored handle. Initialize enters the object in the shared registry, Get starts the load and
 * reuses its handle on later calls, and Dispose releases the asset and leaves the registry. A
 * derived class supplies the asset's key through TemplateKey.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Assets/AssetLoader.h"
#include "Platform/Assets/OperationHandle.h"
#include "Platform/Assets/OperationStatus.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"

namespace Tarnwick::DebugSystem {

// A feature kind's templates from the addressable assets: loaded at the first call (which waits for the
// load) and held until disposed; a failed load gives none.
template <class TDebugControl>
class AssetAddressDebugControlViewTemplateProviderBase
    : public IDebugControlViewTemplateProviderOf<TDebugControl>,
      public Platform::Di::IInitializable,
      public Platform::IDisposable {
public:
    explicit AssetAddressDebugControlViewTemplateProviderBase(
        std::shared_ptr<IDebugControlViewTemplateProvider> provider)
        : provider_(std::move(provider)) {
        if (!provider_) {
            throw std::invalid_argument("a debug view template provider needs the template registry");
        }
    }

    [[nodiscard]] Platform::Engine::GameObject* Get(DebugControlKindTag<TDebugControl> /*kind*/) override {
        // The handle is kept even when the load fails, so later calls return null without starting
        // a second load. Once Dispose has cleared it, another call would load again.
        if (!loadHandle_) {
            loadHandle_ =
                Platform::Assets::AssetLoader::LoadAssetAsync<Platform::Engine::GameObject>(TemplateKey());
        }
        Platform::Engine::GameObject* loaded = loadHandle_->WaitForCompletion();
        return loadHandle_->Status() == Platform::Assets::OperationStatus::Succeeded ? loaded : nullptr;
    }
    void Dispose() override {
        if (loadHandle_) {
            Platform::Assets::AssetLoader::Release(*loadHandle_);
            loadHandle_.reset();
        }
        // Runs even when nothing was loaded, because registration happens in Initialize and not in
        // Get.
        provider_->template Unregister<TDebugControl>(*this);
    }
    void Initialize() override { provider_->template Register<TDebugControl>(*this); }

protected:
    // Called from Get rather than from the constructor, so an override can rely on the derived
    // class's own members.
    [[nodiscard]] virtual std::string TemplateKey() const = 0;

private:
    std::shared_ptr<IDebugControlViewTemplateProvider> provider_;
    std::optional<Platform::Assets::OperationHandle<Platform::Engine::GameObject*>> loadHandle_;
};

}  // namespace Tarnwick::DebugSystem
