#pragma once

namespace Tarnwick::Quillmoor::ScriptedFlow {

// The guided scripted flows, one at a time. Not bound until the scripted flows land.
class IScriptedFlowController {
public:
    virtual ~IScriptedFlowController() = default;

    [[nodiscard]] virtual bool IsRunningFlow() const = 0;

protected:
    IScriptedFlowController() = default;
    IScriptedFlowController(const IScriptedFlowController&) = default;
    IScriptedFlowController& operator=(const IScriptedFlowController&) = default;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
