/*
 * Supplies the view template for the advertisement debug control by naming its resource path; the
 * constructors and the lookup come from the base class. The interfaces listed let the container
 * start and dispose it.
 */
#pragma once

#include <memory>
#include <string>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Advertisement/Cheats/IAdvertisementDebugControl.h"
#include "Quillmoor/Cheats/DebugSystem/ResourcesDebugControlViewTemplateProviderBase.h"

namespace Tarnwick::Quillmoor::Advertisement {

// The advertisement view's template, from the build resources at every call; registered while its context
// lives.
class AdvertisementDebugControlViewTemplateProvider final
    : public DebugSystem::ResourcesDebugControlViewTemplateProviderBase<IAdvertisementDebugControl> {
public:
    using Interfaces =
        Platform::Di::Interfaces<DebugSystem::IDebugControlViewTemplateProviderOf<IAdvertisementDebugControl>,
                                 Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject = Platform::Di::Inject<DebugSystem::IDebugControlViewTemplateProvider>;

    using ResourcesDebugControlViewTemplateProviderBase::ResourcesDebugControlViewTemplateProviderBase;

protected:
    // The path must already be registered when the template is looked up; the cheats installer
    // registers it before binding this class.
    [[nodiscard]] std::string TemplatePath() const override;
};

}  // namespace Tarnwick::Quillmoor::Advertisement
