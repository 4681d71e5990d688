/*
 * Forwards the debug menu's requests to the cheats VIP controller. It keeps no state of its own,
 * so reading the forced state gives what the controller reports at that moment.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/VIP/Cheats/ICheatsVIPController.h"
#include "Quillmoor/VIP/Cheats/IVIPDebugControl.h"

namespace Tarnwick::Quillmoor::VIP {

class VIPDebugControl final : public IVIPDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, IVIPDebugControl>;
    using Inject = Platform::Di::Inject<ICheatsVIPController>;

    explicit VIPDebugControl(std::shared_ptr<ICheatsVIPController> cheatsVIPController)
        : cheatsVIPController(std::move(cheatsVIPController)) {}

    // The debug view shows this text as its title.
    [[nodiscard]] std::string Name() const override { return "VIP Feature"; }
    [[nodiscard]] VIP::ForcedVIPState ForcedVIPState() const override {
        return cheatsVIPController->ForcedVIPState();
    }
    void SetForcedVIPState(VIP::ForcedVIPState state) override {
        cheatsVIPController->SetForcedVIPState(state);
    }
    void ClearVIPSave() override { cheatsVIPController->ClearVIPSave(); }
    void EndInMinute() override { cheatsVIPController->EndInOneMinute(); }

private:
    // Shared ownership keeps the controller alive as long as this control. The methods use it
    // without a check, so it must not be null.
    std::shared_ptr<ICheatsVIPController> cheatsVIPController;
};

}  // namespace Tarnwick::Quillmoor::VIP
