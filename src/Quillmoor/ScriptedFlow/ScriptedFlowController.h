#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"

namespace Platform::Di {
class Container;
}
namespace Tarnwick::UI {
class IUIRootController;
}

namespace Tarnwick::Quillmoor::ScriptedFlow {

// Runs the scripted flows one at a time on the scripted flow screen. A request waits, checking once a
// frame, until no flow runs; the check and the taking of the turn are one step, so two requests in one
// frame cannot both pass.
class ScriptedFlowController final : public IScriptedFlowController {
public:
    using Interfaces = Platform::Di::Interfaces<IScriptedFlowController>;
    using Inject = Platform::Di::Inject<Tarnwick::UI::IUIRootController, Platform::Di::Container>;

    static constexpr const char* UnsupportedIdentifierMessage =
        "Could not start scripted flow: Unsupported scripted flow identifier type: ";

    ScriptedFlowController(std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
                           Platform::Di::Container& container);

    [[nodiscard]] Platform::Async::Task<> StartFlow(std::shared_ptr<const IScriptedFlowIdentifier> identifier,
                                                    Platform::Async::CancellationToken ct) override;
    [[nodiscard]] bool IsRunningFlow() const override { return isRunningFlow_; }
    void RegisterVariablesProvider(std::shared_ptr<IScriptedFlowVariablesProvider> provider) override;

private:
    [[nodiscard]] Platform::Async::Task<> RunYarnFlow(std::string programPath, std::string node,
                                                      Platform::Async::CancellationToken ct);

    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    Platform::Di::Container& container_;
    std::shared_ptr<std::vector<std::shared_ptr<IScriptedFlowVariablesProvider>>> variablesProviders_;
    bool isRunningFlow_ = false;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
