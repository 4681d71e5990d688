/*
 * Tells the debug system which view template belongs to the haptics control. The base class does
 * the work and, through the inherited constructor, takes the injected provider; this class adds
 * only the path.
 */
#pragma once

#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"
#include "Quillmoor/Haptics/Cheats/IHapticsDebugControl.h"

namespace Tarnwick::Quillmoor::Haptics {

// The haptics view's template, from the build resources at every call; registered while its context lives.
class HapticsDebugControlViewTemplateProvider final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<IHapticsDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<IHapticsDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using ResourcesDebugControlViewTemplateProviderBase::ResourcesDebugControlViewTemplateProviderBase;

protected:
    // Must name a registered template; the installer calls the view's RegisterTemplate before it
    // binds this class.
    [[nodiscard]] std::string TemplatePath() const override;
};

}  // namespace Tarnwick::Quillmoor::Haptics
