/*
 * Connects the scripted flows to the global automation registry. Initialize registers a start
 * command and a dump that calls ToJson, and Dispose takes both back. The controller is held
 * lazily, so this class first asks for it when a command or a dump runs.
 */
#include "Quillmoor/ScriptedFlow/ScriptedFlowScriptCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/Task.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowHighlightRenderer.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowUIRoot.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowYarnIdentifier.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {

ScriptedFlowScriptCommands::ScriptedFlowScriptCommands(Platform::Di::Lazy<IScriptedFlowController> controller)
    : controller_(std::move(controller)) {}

ScriptedFlowScriptCommands::~ScriptedFlowScriptCommands() {
    Dispose();
}

void ScriptedFlowScriptCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(StartCommandName, std::string(StartCommandName) + " PROGRAM NODE", 2, 2,
                      [controller = controller_](Platform::Automation::ScriptContext& /*context*/,
                                                 const Platform::Automation::ScriptLine& line) {
                          // The flow's task is let go and the command reports completion at once,
                          // so the script's next line can run while the flow is still open.
                          Platform::Async::Forget(controller.Value()->StartFlow(
                              std::make_shared<ScriptedFlowYarnIdentifier>(line.args[0], line.args[1]),
                              Platform::Async::CancellationToken()));
                          return Platform::Async::Task<>::CompletedTask();
                      });
    // The dump captures this object, so its registration must not outlive it; Dispose lets it go.
    dumpRegistration_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
    registered_ = true;
}

void ScriptedFlowScriptCommands::Dispose() {
    // The exchange makes a second call do nothing: Dispose followed by the destructor unregisters
    // once, and an object never initialized leaves the registry alone.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(StartCommandName);
        dumpRegistration_ = Platform::Subscription();
    }
}

std::string ScriptedFlowScriptCommands::ToJson() const {
    nlohmann::ordered_json dump;
    dump["running"] = controller_.Value()->IsRunningFlow();
    auto highlights = nlohmann::ordered_json::array();
    int hands = 0;
    std::string position;
    // Without a screen the values above stay, giving an empty array, 0 and an empty string.
    if (const auto* screen = Platform::Engine::Object::FindObjectOfType<ScriptedFlowUIRoot>()) {
        if (const auto* renderer = screen->HighlightRenderer()) {
            for (const auto& rect : renderer->HighlightRects()) {
                highlights.push_back(
                    {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}});
            }
        }
        hands = static_cast<int>(screen->TapIndicators().size());
        position = screen->DialogPosition();
    }
    dump["highlights"] = std::move(highlights);
    dump["tapIndicators"] = hands;
    dump["dialogPosition"] = position;
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::ScriptedFlow
