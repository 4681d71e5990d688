/*
 * Supplies the template of the review's debug view to the debug menu. Initialize registers this
 * object for the review's control kind, and Dispose removes it again.
 */
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControlViewTemplateProvider.h"

#include <utility>

#include "Platform/Engine/Resources.h"
#include "Quillmoor/InAppReview/Cheats/InAppReviewDebugControlView.h"

namespace Tarnwick::Quillmoor::InAppReview {

InAppReviewDebugControlViewTemplateProvider::InAppReviewDebugControlViewTemplateProvider(
    std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> provider)
    : provider(std::move(provider)) {}

Platform::Engine::GameObject* InAppReviewDebugControlViewTemplateProvider::Get(
    DebugSystem::DebugControlKindTag<IInAppReviewDebugControl> /*kind*/) {
    // Loads by the path that InAppReviewDebugControlView::RegisterTemplate registers, so that call
    // must come first.
    return Platform::Engine::Resources::LoadTemplate(InAppReviewDebugControlView::TemplatePath);
}

void InAppReviewDebugControlViewTemplateProvider::Initialize() {
    provider->Register<IInAppReviewDebugControl>(*this);
}

void InAppReviewDebugControlViewTemplateProvider::Dispose() {
    // Passes the same object and kind as Initialize, so it takes back exactly that registration.
    provider->Unregister<IInAppReviewDebugControl>(*this);
}

}  // namespace Tarnwick::Quillmoor::InAppReview
