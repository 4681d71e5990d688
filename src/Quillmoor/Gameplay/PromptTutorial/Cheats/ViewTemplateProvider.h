/*
 * Ties the debug control ITutorialsDebugControl to its view template by supplying nothing but a
 * path; the rest of the work is done by the base class, whose constructors are inherited as they
 * are.
 */
#pragma once

#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"
#include "Quillmoor/Gameplay/PromptTutorial/Cheats/ITutorialsDebugControl.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {

// The tutorials view's template, from the build resources at every call; registered while its context lives.
class ViewTemplateProvider final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<ITutorialsDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<ITutorialsDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using ResourcesDebugControlViewTemplateProviderBase::ResourcesDebugControlViewTemplateProviderBase;

protected:
    // Builds a new string from TutorialsDebugControlView::TemplatePath on each call, so the result
    // does not depend on this object's lifetime.
    [[nodiscard]] std::string TemplatePath() const override;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
