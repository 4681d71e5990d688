#pragma once

#include <memory>
#include <string>

#include "Platform/Async/Task.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/ObjectRef.h"
#include "Platform/Engine/RuntimeOnly.h"
#include "Quillmoor/ContentDelivery/ContentVariant.h"

namespace Platform::Engine {
class GameObject;
}

namespace Tarnwick::Quillmoor::ContentDelivery {

class IContentDeliveryController;

// Picks the variant of a template object. Only the baseline exists so far: loading a variant changes
// nothing, and nothing in the game uses the resolver yet.
class TemplateVariantResolver : public Platform::Engine::Component {
public:
    TemplateVariantResolver() = default;
    TemplateVariantResolver(const TemplateVariantResolver& other);

    // The asset label of the feature the variants belong to.
    std::string VariantFeatureTag;

    [[nodiscard]] Platform::Async::Task<> Init(
        std::shared_ptr<IContentDeliveryController> contentDeliveryService);
    [[nodiscard]] Platform::Async::Task<> LoadVariant(ContentVariant variant);
    // Raises DisposeAssets.
    void Dispose();
    [[nodiscard]] Platform::Event<>& DisposeAssets() { return *disposeAssets_; }

private:
    Platform::Engine::ObjectRef<Platform::Engine::GameObject> currentVariant_;
    Platform::Engine::RuntimeOnly<std::shared_ptr<IContentDeliveryController>> contentDeliveryService_;
    Platform::Engine::RuntimeOnly<Platform::Event<>> disposeAssets_;
};

}  // namespace Tarnwick::Quillmoor::ContentDelivery
