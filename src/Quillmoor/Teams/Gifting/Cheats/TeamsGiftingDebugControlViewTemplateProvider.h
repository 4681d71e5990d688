/*
 * Ties the gifting debug control type to the template of its view. The loading lives in the base
 * class, whose constructors are inherited unchanged; this class adds the path and the two aliases
 * that describe its interfaces and its injected dependency to the container.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"
#include "Quillmoor/Teams/Gifting/Cheats/ITeamsGiftingDebugControl.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The gifting view's template, from the build resources at every call; registered while its context lives.
class TeamsGiftingDebugControlViewTemplateProvider final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<ITeamsGiftingDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<ITeamsGiftingDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using ResourcesDebugControlViewTemplateProviderBase::ResourcesDebugControlViewTemplateProviderBase;

protected:
    // Returns a fresh string by value, so the caller's copy depends on nothing here.
    [[nodiscard]] std::string TemplatePath() const override;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
