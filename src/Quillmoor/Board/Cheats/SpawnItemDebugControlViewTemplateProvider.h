/*
 * Ties the spawn control's kind to its view's template and leaves the loading to the base class,
 * whose constructors it inherits. The container sees it as the provider for this control and as
 * something to initialize and dispose.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Board/Cheats/ISpawnItemDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"

namespace Tarnwick::Quillmoor::Board {

// The spawn view's template, from the build resources at every call; registered while its context lives.
class SpawnItemDebugControlViewTemplateProvider final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<ISpawnItemDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<ISpawnItemDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using ResourcesDebugControlViewTemplateProviderBase::ResourcesDebugControlViewTemplateProviderBase;

protected:
    // Defined in the source file, so users of this header do not pull in the view's header.
    [[nodiscard]] std::string TemplatePath() const override;
};

}  // namespace Tarnwick::Quillmoor::Board
