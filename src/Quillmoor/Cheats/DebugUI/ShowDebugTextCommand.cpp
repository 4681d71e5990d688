/*
 * Ties a console command to the debug text screen. Initialize registers a handler that wraps the
 * typed text in a handle and asks the controller to show it; Dispose removes the handler again,
 * guarded by registered_.
 */
#include "Quillmoor/Cheats/DebugUI/ShowDebugTextCommand.h"

#include <string>
#include <utility>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIHandle.h"
#include "Quillmoor/Cheats/DebugUI/DebugTextFieldUIRoot.h"
#include "Quillmoor/UI/Core/IUIRootController.h"

namespace Tarnwick::Quillmoor::Cheats::DebugUI {

ShowDebugTextCommand::ShowDebugTextCommand(
    std::shared_ptr<::Tarnwick::UI::IUIRootController> uiRootController)
    : uiRootController_(std::move(uiRootController)) {}

ShowDebugTextCommand::~ShowDebugTextCommand() {
    Dispose();
}

void ShowDebugTextCommand::Initialize() {
    // The handler captures its own shared pointer to the controller, not this object, so it keeps
    // the controller alive while registered.
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " TEXT", 0, -1,
        [controller = uiRootController_](Platform::Automation::ScriptContext& /*context*/,
                                         const Platform::Automation::ScriptLine& line) {
            // A single quoted argument is shown without its quotes; otherwise the line as written.
            const bool quoted = line.args.size() == 1 && line.rest.starts_with('"');
            DebugTextFieldUIRoot::RegisterTemplate();
            // With one quoted argument "a b" the screen shows a b; with "a" "b" there are two
            // arguments, so the quotes stay.
            controller->ShowUI<DebugTextFieldUIRoot>(
                std::make_shared<DebugTextFieldUIHandle>(quoted ? line.args[0] : line.rest),
                Platform::Async::CancellationToken::None());
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void ShowDebugTextCommand::Dispose() {
    // Clearing the flag while testing it lets the destructor run after an explicit Dispose without
    // unregistering twice.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Cheats::DebugUI
