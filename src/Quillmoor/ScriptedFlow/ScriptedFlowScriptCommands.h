#pragma once

#include <memory>
#include <string>

#include "Platform/Core/IDisposable.h"
#include "Platform/Core/Subscription.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Lazy.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

class IScriptedFlowController;

// Automation of the scripted flows. "start-flow PROGRAM NODE" starts a flow without waiting for it;
// "dump-flow [FILE]": {"running", "highlights" ([{"x", "y", "width", "height"}] in texture pixels),
// "tapIndicators" (count), "dialogPosition" ("top", "center", "bottom" or "" without a screen)}.
class ScriptedFlowScriptCommands final : public Platform::Di::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Di::Inject<Platform::Di::Lazy<IScriptedFlowController>>;

    static constexpr const char* StartCommandName = "start-flow";
    static constexpr const char* DumpCommandName = "dump-flow";

    explicit ScriptedFlowScriptCommands(Platform::Di::Lazy<IScriptedFlowController> controller);
    ~ScriptedFlowScriptCommands() override;
    ScriptedFlowScriptCommands(const ScriptedFlowScriptCommands&) = delete;
    ScriptedFlowScriptCommands& operator=(const ScriptedFlowScriptCommands&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] std::string ToJson() const;

private:
    Platform::Di::Lazy<IScriptedFlowController> controller_;
    Platform::Subscription dumpRegistration_;
    bool registered_ = false;
};

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
