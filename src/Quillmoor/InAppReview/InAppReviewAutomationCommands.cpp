/*
 * Registers two automation commands, one that queues the outcome of a coming local store review
 * request and one that dumps the review state as JSON. The queue command talks to the shared
 * LocalReviewService alone, while the dump joins that service's counters with the controller's own
 * view of the flow. Registration happens in Initialize and is undone by Dispose, which the
 * destructor also calls.
 */
#include "Quillmoor/InAppReview/InAppReviewAutomationCommands.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Automation/CommandRegistry.h"
#include "Platform/Automation/Script.h"
#include "Platform/Automation/ScriptFailure.h"
#include "Platform/Services/Review/LocalReviewService.h"
#include "Quillmoor/InAppReview/InAppReviewController.h"

namespace Tarnwick::Quillmoor::InAppReview {

namespace {
using Json = nlohmann::ordered_json;
using Platform::Services::Review::LocalReviewService;
}  // namespace

InAppReviewAutomationCommands::InAppReviewAutomationCommands(
    std::shared_ptr<InAppReviewController> controller)
    : controller_(std::move(controller)) {}

InAppReviewAutomationCommands::~InAppReviewAutomationCommands() {
    Dispose();
}

void InAppReviewAutomationCommands::Initialize() {
    auto& registry = Platform::Automation::CommandRegistry::Global();
    // This handler captures nothing, so it does not depend on the lifetime of this object; the
    // outcome it queues lives in the shared service. An argument that ParseOutcome does not
    // recognise becomes a script failure naming the command and the argument, and nothing is
    // queued.
    registry.Register(
        NextCommandName, "review-next ok|fail-request|fail-launch", 1, 1,
        [](Platform::Automation::ScriptContext&, const Platform::Automation::ScriptLine& line) {
            const auto outcome = LocalReviewService::ParseOutcome(line.args.front());
            if (!outcome) {
                throw Platform::Automation::ScriptFailure::Error(
                    line.command + ": not ok, fail-request or fail-launch: " + line.args.front());
            }
            LocalReviewService::Shared()->QueueOutcome(*outcome);
            return Platform::Async::Task<>::CompletedTask();
        });
    // Set after Register returns, so if Register throws, Dispose does not unregister a name this
    // object failed to add.
    nextRegistered_ = true;
    // The dump callback captures this, so the registration has to be released before the object
    // goes away.
    dumpRegistration_ = registry.RegisterDump(DumpCommandName, [this] { return ToJson(); });
}

void InAppReviewAutomationCommands::Dispose() {
    dumpRegistration_.Dispose();
    // The exchange clears the flag as it reads it, so a second Dispose, such as the destructor's
    // after an explicit one, leaves the registry alone.
    if (std::exchange(nextRegistered_, false)) {
        Platform::Automation::CommandRegistry::Global().Unregister(NextCommandName);
    }
}

std::string InAppReviewAutomationCommands::ToJson() const {
    const auto& service = *LocalReviewService::Shared();
    // Evaluated at dump time and independent of scheduling: a blocker can appear while "scheduled"
    // is false, and a null blocker does not mean that a flow is waiting.
    const auto eligibility = controller_->IsEligibleToRunInAppReviewFlow();
    // The ordered JSON type keeps keys in insertion order, so the order of these assignments is
    // the order in the output.
    Json dump;
    dump["scheduled"] = controller_->IsScheduled();
    dump["blocker"] = eligibility.second.Match([](const std::string& reason) { return Json(reason); },
                                               [] { return Json(); });
    dump["requests"] = service.Requests();
    dump["launches"] = service.Launches();
    dump["cardOpen"] = service.IsCardOpen();
    return dump.dump(2);
}

}  // namespace Tarnwick::Quillmoor::InAppReview
