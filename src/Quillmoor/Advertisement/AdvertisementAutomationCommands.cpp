/*
 * Adds two automation commands that steer and inspect the local ad network, and removes them again
 * on Dispose. Their handlers capture nothing of this object and fetch the shared network each time
 * they run.
 */
#include "Quillmoor/Advertisement/AdvertisementAutomationCommands.h"

#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/Ads/LocalAdNetwork.h"

namespace Tarnwick::Quillmoor::Advertisement {

using Platform::Services::Ads::LocalAdNetwork;

AdvertisementAutomationCommands::~AdvertisementAutomationCommands() {
    Dispose();
}

void AdvertisementAutomationCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    registry.Register(
        NextCommandName, "ads-next watch|skip|fail-show|no-fill", 1, 1,
        [](Platform::Automation::ScriptContext&, const Platform::Automation::ScriptLine& line) {
            const auto outcome = LocalAdNetwork::ParseOutcome(line.args.front());
            // An unknown word stops with a script error that quotes the argument, and nothing is
            // queued.
            if (!outcome) {
                throw Platform::Automation::ScriptFailure::Error(
                    line.command + ": not watch, skip, fail-show or no-fill: " + line.args.front());
            }
            LocalAdNetwork::Shared()->QueueOutcome(*outcome);
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set once Register has returned, so Dispose does not unregister a command whose registration
    // threw.
    nextRegistered_ = true;
    dumpRegistration_ =
        registry.RegisterDump(DumpCommandName, [] { return LocalAdNetwork::Shared()->DumpJson(); });
}

void AdvertisementAutomationCommands::Dispose() {
    dumpRegistration_.Dispose();
    // exchange clears the flag while reading it. An explicit Dispose followed by the destructor
    // therefore unregisters the name once.
    if (std::exchange(nextRegistered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(NextCommandName);
    }
}

}  // namespace Tarnwick::Quillmoor::Advertisement
