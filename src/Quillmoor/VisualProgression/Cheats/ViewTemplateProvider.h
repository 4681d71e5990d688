/*
 * Declares the link between the shared template registry and the replay's debug view. The
 * container creates the object with the registry, calls Initialize to enter it and Dispose to
 * remove it, so requests for this control kind reach Get only between those two calls.
 */
#pragma once

#include <memory>

#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"
#include "Quillmoor/VisualProgression/Cheats/IVisualProgressionDebugControl.h"

namespace Tarnwick::Quillmoor::VisualProgression {

// The visual progression view's template, from the build resources at every call; registered while its
// context lives.
class ViewTemplateProvider final
    : public DebugSystem::IDebugControlViewTemplateProviderOf<IVisualProgressionDebugControl>,
      public Platform::Di::IInitializable,
      public Platform::IDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<
        DebugSystem::IDebugControlViewTemplateProviderOf<IVisualProgressionDebugControl>,
        Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    explicit ViewTemplateProvider(std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> provider);

    // The tag carries no data; its type alone picks this overload, so the body ignores it.
    [[nodiscard]] Platform::Engine::GameObject* Get(
        DebugSystem::DebugControlKindTag<IVisualProgressionDebugControl> kind) override;
    void Initialize() override;
    void Dispose() override;

private:
    // The registry shared with other control kinds; held here so that Dispose can still reach it.
    std::shared_ptr<DebugSystem::IDebugControlViewTemplateProvider> provider;
};

}  // namespace Tarnwick::Quillmoor::VisualProgression
