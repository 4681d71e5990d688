#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewFactory.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControlViewTemplateProvider.h"

namespace Tarnwick::DebugSystem {

// Copies the template of a control's kind and registers the control with the copy before it wakes,
// since every view reads its control when it is enabled.
class DebugControlViewFactory final : public IDebugControlViewFactory {
public:
    using Inject = Platform::Di::Inject<IDebugControlViewTemplateProvider>;
    using Interfaces = Platform::Di::Interfaces<IDebugControlViewFactory>;

    explicit DebugControlViewFactory(std::shared_ptr<IDebugControlViewTemplateProvider> templateProvider);

    // No template: the error "Failed to get template for {0}" with the control's full type name.
    IDebugControlView* Create(std::shared_ptr<IDebugControl> control,
                              Platform::Engine::Transform& parent) override;

private:
    std::shared_ptr<IDebugControlViewTemplateProvider> templateProvider_;
};

}  // namespace Tarnwick::DebugSystem
