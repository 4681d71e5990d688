/*
 * Keeps the delivery service given to Init, then awaits the baseline load, which completes at
 * once; Dispose only raises the event, leaving any cleanup to its subscribers.
 */
#include "Quillmoor/ContentDelivery/TemplateVariantResolver.h"

#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"

namespace Tarnwick::Quillmoor::ContentDelivery {

// The service and the dispose event are not taken from the source, so a copy needs its own Init
// and subscribers.
TemplateVariantResolver::TemplateVariantResolver(const TemplateVariantResolver& other)
    : Component(other), VariantFeatureTag(other.VariantFeatureTag), currentVariant_(other.currentVariant_) {}

Platform::Async::Task<> TemplateVariantResolver::Init(
    std::shared_ptr<IContentDeliveryController> contentDeliveryService) {
    *contentDeliveryService_ = std::move(contentDeliveryService);
    co_await LoadVariant(ContentVariant::Baseline);
}

Platform::Async::Task<> TemplateVariantResolver::LoadVariant(ContentVariant /*variant*/) {
    return Platform::Async::Task<>::CompletedTask();
}

void TemplateVariantResolver::Dispose() {
    disposeAssets_->Invoke();
}

}  // namespace Tarnwick::Quillmoor::ContentDelivery
