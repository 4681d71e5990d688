/*
 * Declares the link between the review's control kind and the template of its view. The class
 * answers for this one kind and enters itself in the general provider, which it receives by
 * injection, between Initialize and Dispose.
 */
#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"
#include "Quillmoor/InAppReview/Cheats/IInAppReviewDebugControl.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The review view's template, from the build resources at every call; registered while its context lives.
class InAppReviewDebugControlViewTemplateProvider final
    : public DebugSystem::IDebugControlViewTemplateProviderOf<IInAppReviewDebugControl>,
      public Platform::Di::IInitializable,
      public Platform::IDisposable {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<IInAppReviewDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    explicit InAppReviewDebugControlViewTemplateProvider(
        std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> provider);

    // The tag carries no data that is used here; its type alone ties the call to the review's
    // control.
    [[nodiscard]] Platform::Engine::GameObject* Get(
        DebugSystem::DebugControlKindTag<IInAppReviewDebugControl> kind) override;
    void Initialize() override;
    void Dispose() override;

private:
    // Shared ownership keeps the general provider alive until this object goes, so Dispose can
    // still reach it.
    std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> provider;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
