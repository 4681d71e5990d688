/*
 * Offers the language choice to automation scripts: Initialize registers a handler that checks the
 * argument and opens the popup, and Dispose withdraws it.
 */
#include "Quillmoor/Localization/ShowLanguageCommand.h"

#include <string>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Quillmoor/Localization/ILocalizationController.h"

namespace Tarnwick::Quillmoor::Localization {

ShowLanguageCommand::ShowLanguageCommand(std::shared_ptr<ILocalizationController> localizationController)
    : localizationController_(std::move(localizationController)) {}

ShowLanguageCommand::~ShowLanguageCommand() {
    Dispose();
}

void ShowLanguageCommand::Initialize() {
    // The handler shares ownership of the controller and does not capture this command.
    Platform::Automation::CommandRegistry::Global().Register(
        CommandName, std::string(CommandName) + " [all]", 0, 1,
        [controller = localizationController_](Platform::Automation::ScriptContext& /*context*/,
                                               const Platform::Automation::ScriptLine& line) {
            // "show-language" gives all = false and skips disabled languages; "show-language all"
            // gives true and lists them. Another spelling, such as "ALL", is an error.
            const bool all = !line.args.empty();
            if (all && line.args.front() != "all") {
                throw Platform::Automation::ScriptFailure::Error(
                    std::string(CommandName) + ": unknown argument '" + line.args.front() + "'");
            }
            controller->ShowLanguagePopup(/*skipDisabledLanguages=*/!all);
            // Already complete, so the script does not wait for the player to choose.
            return Platform::Async::Task<>::CompletedTask();
        });
    registered_ = true;
}

void ShowLanguageCommand::Dispose() {
    // Clearing the flag makes a second call, such as the destructor's, do nothing, and a command
    // never initialised unregisters nothing.
    if (std::exchange(registered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(CommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Localization
