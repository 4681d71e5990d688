/*
 * Ties a feature's view template to the lifetime of its container. A subclass supplies only the
 * resource path: Initialize enters the provider in the registry, lookups of that kind then arrive
 * at Get, and Dispose removes the entry.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Engine/Resources.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"

namespace Tarnwick::DebugSystem {

// A feature kind's templates from the build resources, loaded at every call (nothing kept); a missing
// resource gives none.
template <class TDebugControl>
class ResourcesDebugControlViewTemplateProviderBase
    : public IDebugControlViewTemplateProviderOf<TDebugControl>,
      public Platform::Di::IInitializable,
      public Platform::IDisposable {
public:
    explicit ResourcesDebugControlViewTemplateProviderBase(
        std::shared_ptr<IDebugControlViewTemplateProvider> provider)
        : provider_(std::move(provider)) {
        // Refused here so that Initialize and Dispose can use the registry without checking it.
        if (!provider_) {
            throw std::invalid_argument("a debug view template provider needs the template registry");
        }
    }

    [[nodiscard]] Platform::Engine::GameObject* Get(DebugControlKindTag<TDebugControl> /*kind*/) override {
        return Platform::Engine::Resources::LoadTemplate(TemplatePath());
    }
    void Dispose() override { provider_->template Unregister<TDebugControl>(*this); }
    void Initialize() override { provider_->template Register<TDebugControl>(*this); }

protected:
    // Asked for at each Get, so a path that changes takes effect at the next lookup.
    [[nodiscard]] virtual std::string TemplatePath() const = 0;

private:
    // Shared ownership keeps the registry alive until Dispose has unregistered from it.
    std::shared_ptr<IDebugControlViewTemplateProvider> provider_;
};

}  // namespace Tarnwick::DebugSystem
