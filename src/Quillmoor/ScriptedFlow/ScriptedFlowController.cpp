/*
 * Turns an identifier into a dialogue program and shows it on the scripted flow screen, one flow
 * at a time. StartFlow sorts out the kind, RunYarnFlow waits for its turn, and isRunningFlow_ is
 * the only lock between requests, so each way out after taking it has to give it back.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowController.h"

#include <exception>
#include <string>
#include <utility>

#include "Common/Logging/TWDebug.h"
#include "Platform/Async/Delay.h"
#include "Platform/Dialogue/Program.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIHandle.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIRoot.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowVariables.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

ScriptedFlowController::ScriptedFlowController(
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController, Platform::Di::Container& container)
    : uiRootController_(std::move(uiRootController)),
      container_(container),
      variablesProviders_(std::make_shared<std::vector<std::shared_ptr<IScriptedFlowVariablesProvider>>>()) {}

Platform::Async::Task<> ScriptedFlowController::StartFlow(
    std::shared_ptr<const IScriptedFlowIdentifier> identifier, Platform::Async::CancellationToken ct) {
    // The cast of a null pointer is null too, so a missing identifier is refused like an unknown
    // kind.
    const auto* yarn = dynamic_cast<const ScriptedFlowYarnIdentifier*>(identifier.get());
    if (yarn == nullptr) {
        TWDebug::LogWarning(std::string(UnsupportedIdentifierMessage) +
                            std::string(identifier != nullptr ? identifier->TypeName() : "null"));
        return Platform::Async::Task<>::CompletedTask();
    }
    // Path and node go in by value, so the coroutine does not need the identifier after its first
    // wait.
    return RunYarnFlow(yarn->ProgramPath, yarn->Node, std::move(ct));
}

void ScriptedFlowController::RegisterVariablesProvider(
    std::shared_ptr<IScriptedFlowVariablesProvider> provider) {
    variablesProviders_->push_back(std::move(provider));
}

Platform::Async::Task<> ScriptedFlowController::RunYarnFlow(std::string programPath, std::string node,
                                                            Platform::Async::CancellationToken ct) {
    // Waits one frame even when nothing runs; a cancelled token ends the queueing.
    do {
        co_await Platform::Async::NextFrame(Platform::Async::FramePhase::Update, ct);
    } while (isRunningFlow_);

    // From here to the flag nothing awaits: no other request can pass the check meanwhile.
    auto program = Platform::Dialogue::Program::Load(programPath);
    if (!program) {
        TWDebug::LogWarning("Unable to show yarn flow: Could not load yarn program '" + programPath + "'");
        // Leaves before the flag is set, so a bad path does not hold up the next request.
        co_return;
    }
    isRunningFlow_ = true;
    auto handle = std::make_shared<ScriptedFlowUIHandle>(
        std::make_shared<const Platform::Dialogue::Program>(std::move(*program)), std::move(node),
        ScriptedFlowVariables(variablesProviders_), container_);
    std::exception_ptr failure;
    try {
        uiRootController_->ShowUI<ScriptedFlowUIRoot>(handle, ct);
        auto completed = handle->OnComplete();
        co_await completed;
    } catch (...) {
        failure = std::current_exception();
    }
    // The failure is held back until the flag is cleared; otherwise one failed screen would leave
    // every later request waiting in the loop above.
    isRunningFlow_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
