#pragma once

#include <memory>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

class IScriptedFlowIdentifier;
class IScriptedFlowVariablesProvider;

// The guided scripted flows, one at a time.
class IScriptedFlowController {
public:
    virtual ~IScriptedFlowController() = default;

    // Waits for any running flow to end, then shows this one; completes when its screen has ended, or at
    // once when the identifier's kind is unknown or its program cannot be loaded.
    [[nodiscard]] virtual Platform::Async::Task<> StartFlow(
        std::shared_ptr<const IScriptedFlowIdentifier> identifier, Platform::Async::CancellationToken ct) = 0;
    [[nodiscard]] virtual bool IsRunningFlow() const = 0;
    // Its variables go to every flow whose screen has not yet begun.
    virtual void RegisterVariablesProvider(std::shared_ptr<IScriptedFlowVariablesProvider> provider) = 0;

protected:
    IScriptedFlowController() = default;
    IScriptedFlowController(const IScriptedFlowController&) = default;
    IScriptedFlowController& operator=(const IScriptedFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
