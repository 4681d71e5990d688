/*
 * Fits the shared resources-based provider to the events control by supplying one template path.
 * Construction is inherited from the base, and the aliases tell the container what to inject and
 * which interfaces to bind.
 */
#pragma once

#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"
#include "Quillmoor/Events/Cheats/IEventsDebugControl.h"

namespace Tarnwick::Quillmoor::Events {

// The events view's template, from the build resources at every call; registered while its context lives.
class EventsDebugControlViewTemplateProvider final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<IEventsDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<IEventsDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using ResourcesDebugControlViewTemplateProviderBase::ResourcesDebugControlViewTemplateProviderBase;

protected:
    // Must return the same path under which EventsDebugControlView registers its builder, or the
    // template is not found.
    [[nodiscard]] std::string TemplatePath() const override;
};

}  // namespace Tarnwick::Quillmoor::Events
